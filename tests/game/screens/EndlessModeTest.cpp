/*
 * Opens the endless-mode screen over fresh progress and checks its wave text, leaderboard panel,
 * enter button and history entry. A test writes the progress it needs before the view is created,
 * presses buttons directly, and runs a frame where a removal has to take effect. No battle loads:
 * the base fixture's factory appends each start to requests, which is what the tests inspect.
 */
#include "game/screens/menu/EndlessModeView.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/menu/EndlessModeFactory.h"
#include "tests/game/screens/ExerciseScreenFixture.h"

using namespace Project;

namespace {

class EndlessModeTest : public ExerciseScreenFixture {
protected:
    EndlessModeView* Open() {
        EndlessModeView& view = EndlessModeView::Create();
        // The reference is taken before the frame runs, so a view destroyed during that frame
        // comes back as null instead of a dangling pointer.
        Engine::Ref<EndlessModeView> ref = &view;
        RunFrames(1);
        return ref.Get();
    }
};

TEST_F(EndlessModeTest, ShowsTheBestWaveInTheTextAndTheOneLeaderboardRow) {
    DataRecorder::SetBestEndlessLevel(17);
    EndlessModeView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->endlessWaveText->text, "Highest Wave : 17");
    const auto rows = view->userPanel->GetComponentsInChildren<UserView>(true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_userNameText->text, EndlessModeView::placeholderUserName);
    EXPECT_EQ(rows[0]->_wavesText->text, "17");
}

TEST_F(EndlessModeTest, TheLeaderboardButtonFoldsThePanelAndTurnsTheArrow) {
    EndlessModeView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->arrowSprites.size(), 2u);
    auto* arrow = view->leaderboardButton->gameObject().GetComponent<Engine::UIImage>();
    EXPECT_FALSE(view->leaderboardPanel->activeSelf());
    EXPECT_EQ(arrow->sprite, view->arrowSprites[0]);
    // The third press shows that the panel can be opened again after folding; sprite 0 belongs to
    // the folded state and sprite 1 to the open one.
    for (bool expanded : {true, false, true}) {
        view->leaderboardButton->Press();
        EXPECT_EQ(view->isExpanded(), expanded);
        EXPECT_EQ(view->leaderboardPanel->activeSelf(), expanded);
        EXPECT_EQ(arrow->sprite, view->arrowSprites[expanded ? 1 : 0]);
    }
}

TEST_F(EndlessModeTest, EnterStartsOneEndlessBattleAndClosesTheScreen) {
    EndlessModeView* view = Open();
    ASSERT_NE(view, nullptr);
    view->enterButton->Press();
    // No frame has run since the first press, so the closing screen still exists and must refuse
    // to add a second request.
    view->enterButton->Press();
    RunFrames(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].context->title, "Endless Army");
    EXPECT_TRUE(requests[0].context->IsEndlessMode);
    EXPECT_EQ(Engine::GameObject::Find("EndlessModeView"), nullptr);
    // Catalogue stages are shared, so starting an endless battle must not leave its title on entry
    // 10 of the list.
    EXPECT_NE(GameContext::List()[10]->title, "Endless Army");
}

TEST_F(EndlessModeTest, TheFactoryRegistersTheScreenInTheHistory) {
    EndlessModeFactory::Instantiate();
    Orvane::Core::Transitioner::Update();
    ASSERT_EQ(Orvane::Core::Transitioner::transitions().size(), 1u);
    EXPECT_EQ(Orvane::Core::Transitioner::transitions()[0].tier, 1);
}

}  // namespace
