/*
 * Checks how the unit dictionary turns its pages by buttons and by drags, within its bounds and
 * with one move running at a time. The tests call the pager's handlers directly and compare its
 * page number, which counts from 1, with the vertical offset of the strip of pages. A move is
 * spread over frames, so Settle() has to come before the final page or offset is read.
 */
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "game/screens/menu/TowerDictionaryScreenFactory.h"
#include "tests/game/screens/menu/MenuScreenFixture.h"

namespace {

using namespace Project;

class DictionaryPagerTest : public MenuScreenFixture {
protected:
    void SetUp() override {
        MenuScreenFixture::SetUp();
        view = TowerDictionaryScreenFactory::Instantiate();
        pager = view->scrollElement.Get();
        RunFrames(1);
    }
    // Lets a move finish.
    void Settle() { RunFrames(60); }
    // The offset is 0 on page 1 and one _pageStep on page 2.
    float Position() const { return pager->_levelPagesRect->anchoredPosition.y; }

    TowerDictionaryScreenView* view = nullptr;
    TowerDictionaryScrollElement* pager = nullptr;
};

TEST_F(DictionaryPagerTest, ButtonsTurnPagesWithinTheBoundsOneMoveAtATime) {
    ASSERT_EQ(pager->_maxPage, 2);
    pager->PreviousPage();
    Settle();
    EXPECT_EQ(pager->_currentPage, 1);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
    pager->NextPage();
    pager->NextPage();  // ignored: the first move is still running
    EXPECT_TRUE(pager->_isScrolling);
    Settle();
    EXPECT_FALSE(pager->_isScrolling);
    EXPECT_EQ(pager->_currentPage, 2);
    EXPECT_FLOAT_EQ(Position(), pager->_pageStep);
    pager->NextPage();
    Settle();
    EXPECT_EQ(pager->_currentPage, 2);
    EXPECT_FLOAT_EQ(Position(), pager->_pageStep);
}

TEST_F(DictionaryPagerTest, ShortDragsSnapBackAndLongOnesTurnThePage) {
    Engine::PointerEventData drag;
    drag.pressPosition = {500, 500};
    drag.position = {500, 510};
    drag.delta = {0, 10};
    // During the drag the strip follows the pointer. The 10 units travelled stay below the
    // threshold, so on release it returns to 0.
    pager->OnDrag(drag);
    EXPECT_NE(Position(), 0.0f);
    pager->OnEndDrag(drag);
    Settle();
    EXPECT_EQ(pager->_currentPage, 1);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
    // Upwards past the threshold shows the next page; downwards the previous one.
    drag.position = {500, 600};
    pager->OnEndDrag(drag);
    Settle();
    EXPECT_EQ(pager->_currentPage, 2);
    // 100 units below the press position, the mirror image of the drag that turned to page 2.
    drag.position = {500, 400};
    pager->OnEndDrag(drag);
    Settle();
    EXPECT_EQ(pager->_currentPage, 1);
}

}  // namespace
