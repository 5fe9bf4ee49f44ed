/*
 * Opens the stage list on top of a started game and checks its locks, its single battle start and
 * its remembered category. SetUp saves progress first, starts the game and then creates the list,
 * so every test begins with the list on screen. Cards come in scene order, so an index in Cards is
 * a position in the list.
 */
#include <gmock/gmock.h>

#include "game/screens/common/PopupView.h"
#include "game/screens/menu/StageListElementView.h"
#include "game/screens/menu/StageListScreenFactory.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;

class StageListTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Level 5 sends start-up to the world map instead of the exercise entrance.
        SaveProgress(5);
        StartGame();
        StageListScreenFactory::Instantiate(false);
        RunFrames(1);
    }
    std::vector<StageListElementView*> Cards() { return All<StageListElementView>(); }
};

TEST_F(StageListTest, WithoutRecordsTheFirstFourBeginnerCardsAreOpen) {
    const auto cards = Cards();
    // At least one card past the fourth is needed, or the loop would never check a locked one.
    ASSERT_GE(cards.size(), 5u);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->lockIcon->activeSelf(), i >= 4) << "card " << i;
    }
    EXPECT_TRUE(DataManager<LocalData>::Data().player.stageListMode);
    // Rows of four: the last row is padded with fillers.
    auto* list = One<StageListScreenView>();
    for (auto& row : list->stageContainer->elements) {
        // With ten cards, for example, the third row would hold two cards and two fillers.
        EXPECT_EQ(row->GetComponent<Orvane::Core::CommonContainer>()->elements.size(), 4u);
    }
}

TEST_F(StageListTest, ALockedCardExplainsItselfAndAnOpenOneStartsOnce) {
    const auto cards = Cards();
    cards[5]->enterButton->onClick.Invoke();
    PopupView* popup = One<PopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textContainer->elements.at(0)->GetComponent<Engine::Text>()->text,
              StageListScreenView::lockedMessage);
    EXPECT_TRUE(requests.empty());
    cards[0]->enterButton->onClick.Invoke();
    // A different open card pressed in the same frame must not start either: the limit is one
    // battle for the whole list, not one per card.
    cards[1]->enterButton->onClick.Invoke();
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(StageListTest, TheListReopensOnTheCategoryLastChosen) {
    One<StageListScreenView>()->expertButton->button->onClick.Invoke();
    One<StageListScreenView>()->Dispose();
    // The old list has to be gone before the new one is looked up, since One gives null for two.
    RunFrames(1);
    StageListScreenFactory::Instantiate(false);
    // The category is static and so survives the disposed view; the new list has to colour its
    // button from it while being created.
    EXPECT_EQ(StageListScreenView::stageCategory, StageCategory::Expert);
    EXPECT_EQ(One<StageListScreenView>()->expertButton->background->color,
              One<StageListScreenView>()->activeCategoryColor);
}

}  // namespace
