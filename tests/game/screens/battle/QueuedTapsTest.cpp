#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleCommandQueue.h"
#include "game/battle/SkillManager.h"
#include "game/data/GameEvents.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/battle/MainScreenView.h"
#include "game/screens/battle/TowerListScreenView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Project::BattleCommandQueue;

// A battle in a session: the interface's taps go through the command queue, and what the recorder
// hears is what a replay plays back.
class QueuedTapsTest : public BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        BattleCommandQueue::Install(*app);
        BattleCommandQueue::SetListener([this](long long, const std::string& name, const auto& arguments) {
            std::string line = name;
            for (const auto& argument : arguments) {
                line += " " + argument;
            }
            heard.push_back(line);
        });
    }

    std::vector<std::string> heard;
};

TEST_F(QueuedTapsTest, TapsWaitForTheFixedStepAndAreRecordedLikeScriptCommands) {
    auto context = Context(
        {Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)}, 10, 500);
    context->availableTowers = {{Project::TowerKind::Cannon, 2}};
    context->skills = {{Project::SkillKind::TomatoBomb, 1}};
    Project::GameView& battle = StartTwoWaves(context);
    Project::GameEvents::TileSelected().OnNext({4, 0});
    auto* list = dynamic_cast<Project::TowerListScreenView*>(Coordinator().SubScreenView());
    ASSERT_NE(list, nullptr);
    list->Entries()[0].button->Press();
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 0);
    RunFrames(1);
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 1);

    Screen().startButton->Press();
    EXPECT_EQ(battle.State.Value(), Project::GameState::Interval);
    RunFrames(1);
    EXPECT_EQ(battle.State.Value(), Project::GameState::Wave);
    Screen().timeScaleButton->Press();
    RunFrames(1);
    EXPECT_EQ(Engine::Time::timeScale, 2.0f);
    Coordinator().OnSkill(Project::SkillKind::TomatoBomb);
    const glm::ivec2 road = battle.Skills().Candidates().front();
    Project::GameEvents::TileSelected().OnNext(road);
    RunFrames(1);
    EXPECT_EQ(battle.Skills().Uses(Project::SkillKind::TomatoBomb)->Value(), 0);

    // No fixed step runs while paused, yet the resume still lands.
    PressKey(SDLK_p);
    ASSERT_TRUE(battle.IsPaused());
    ASSERT_NE(Coordinator().TopDialog(), nullptr);
    PressKey(SDLK_p);
    EXPECT_FALSE(battle.IsPaused());
    EXPECT_EQ(Coordinator().TopDialog(), nullptr);
    const std::string bomb = "skill TomatoBomb " + std::to_string(road.x) + " " + std::to_string(road.y);
    EXPECT_EQ(heard, (std::vector<std::string>{"build Cannon 4 0", "start-wave", "speed 2", bomb, "pause",
                                               "resume"}));
}

// A pause the screen did not ask for (a script's, a bot's) still shows the pause dialog, and a resume
// from there closes it; the screen's own pauses open only their own dialog, and never leave a
// second one behind while their resume is on its way.
TEST_F(QueuedTapsTest, APauseFromElsewhereShowsThePauseDialogAndItsResumeClosesIt) {
    Project::GameView& battle = StartTwoWaves();
    BattleCommandQueue::Submit("start-wave", {});
    BattleCommandQueue::Submit("pause", {});
    RunFrames(2);
    ASSERT_TRUE(battle.IsPaused());
    Project::PopupView* pause = Coordinator().PauseDialog();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(Coordinator().TopDialog(), pause);
    RunFrames(3);
    EXPECT_EQ(Coordinator().TopDialog(), pause);
    BattleCommandQueue::Submit("resume", {});
    RunFrames(2);
    EXPECT_FALSE(battle.IsPaused());
    EXPECT_EQ(Coordinator().PauseDialog(), nullptr);
    EXPECT_EQ(Coordinator().TopDialog(), nullptr);

    Engine::Ref<Orvane::Core::AbstractView> path;
    Project::UICoordinator::upgradePathOpener = [&](Project::TowerKind) -> Orvane::Core::AbstractView* {
        path = Orvane::Core::ScreenLoader::Load<Project::MainScreenView>(Project::MainScreenView::path, 10);
        return path.Get();
    };
    Coordinator().OpenUpgradePath(Project::TowerKind::Cannon);
    // Frame by frame: at no point does a pause dialog open under the path or after it.
    const auto noPauseDialogFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            EXPECT_EQ(Coordinator().PauseDialog(), nullptr) << "frame " << i;
        }
    };
    noPauseDialogFor(3);
    ASSERT_TRUE(path);
    EXPECT_TRUE(battle.IsPaused());
    EXPECT_EQ(Coordinator().TopDialog(), path.Get());
    path->Dispose();
    noPauseDialogFor(3);
    EXPECT_FALSE(battle.IsPaused());

    Screen().pauseButton->Press();
    RunFrames(2);
    ASSERT_NE(Coordinator().PauseDialog(), nullptr);
    Coordinator().PauseDialog()->closeButton->Press();
    noPauseDialogFor(3);
    EXPECT_FALSE(battle.IsPaused());
    EXPECT_EQ(heard, (std::vector<std::string>{"start-wave", "pause", "resume", "pause", "resume", "pause",
                                               "resume"}));
}

}  // namespace
