/*
 * Plays one battle from the first tower to the exit, with each stage building on the state left by
 * the one before. Tile selections are published as game events, and the panel that opens is
 * fetched from the coordinator and checked by its type before its buttons are pressed. Battle
 * commands step in just for the speed and the supply choice. Waits poll the battle state up to a
 * frame limit, and an assertion then tells whether the state was really reached.
 */
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleCommands.h"
#include "game/data/GameEvents.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/battle/SupplyScreenView.h"
#include "game/screens/battle/TowerDetailScreenView.h"
#include "game/screens/battle/TowerListScreenView.h"
#include "game/screens/battle/WinScreenView.h"
#include "game/towers/IDeployableView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Project::GameState;
using Project::TowerKind;

// A whole battle played through the screens only: build from the list, start, step the speed,
// upgrade and sell from the detail panel, take a supply after wave 1 and leave from the win screen.
TEST_F(BattleScreensTest, ABattlePlayedThroughItsScreens) {
    // The separator splits the groups into two waves of one enemy each, so there is exactly one
    // interval in which to take a supply.
    auto context = Context(
        {Group(Project::EnemyKind::Zenkel, 1), Separator(), Group(Project::EnemyKind::Zenkel, 1)}, 10, 5000);
    context->availableTowers = {{TowerKind::Cannon, 3}};
    int exits = 0;
    context->exitCallback = [&] { ++exits; };
    Project::GameView& battle = StartTwoWaves(context);
    // Asks the coordinator on each call, because the open panel changes with every selection and
    // may be null.
    auto open = [] { return Coordinator().SubScreenView(); };

    for (glm::ivec2 foundation : {glm::ivec2(1, 0), glm::ivec2(4, 0)}) {
        Project::GameEvents::TileSelected().OnNext(foundation);
        // The cast yields null when another kind of panel, or none, is open, and the assertion
        // stops the test before it is used.
        auto* list = dynamic_cast<Project::TowerListScreenView*>(open());
        ASSERT_NE(list, nullptr);
        list->Entries()[0].button->Press();
    }
    ASSERT_EQ(battle.Towers().NumberOfTowers.Value(), 2);

    Screen().startButton->Press();
    ASSERT_EQ(battle.State.Value(), GameState::Wave);
    std::vector<std::string> speeds;
    // Starting from X1, four presses climb to X5 and the fifth wraps round to X1.
    for (int i = 0; i < 5; ++i) {
        Screen().timeScaleButton->Press();
        RunFrames(1);
        speeds.push_back(Screen().timeScaleText->text);
    }
    EXPECT_EQ(speeds, (std::vector<std::string>{"X2", "X3", "X4", "X5", "X1"}));

    // Upgrade the first cannon and sell the second, from their detail panels.
    Project::GameEvents::TileSelected().OnNext({1, 0});
    auto* detail = dynamic_cast<Project::TowerDetailScreenView*>(open());
    ASSERT_NE(detail, nullptr);
    detail->closeButton->Press();
    EXPECT_EQ(open(), nullptr);
    // Gives the closed panel a frame to go away before the same tile is selected again; the
    // pointer to it is replaced below.
    RunFrames(1);
    Project::GameEvents::TileSelected().OnNext({1, 0});
    detail = dynamic_cast<Project::TowerDetailScreenView*>(open());
    ASSERT_NE(detail, nullptr);
    RunFrames(1);
    detail->upgradeButtonContainer->elements.front()
        ->GetComponent<Orvane::Core::CommonListElement>()
        ->button()
        ->Press();
    // An upgrade puts another kind of tower on the tile, so the unit is looked up by its position
    // and must no longer be a Cannon.
    EXPECT_NE(battle.Towers().UnitAt({1, 0})->master().kind, TowerKind::Cannon);
    RunFrames(1);
    Project::GameEvents::TileSelected().OnNext({4, 0});
    detail = dynamic_cast<Project::TowerDetailScreenView*>(open());
    ASSERT_NE(detail, nullptr);
    detail->sellButton->Press();
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 1);

    Project::BattleCommands::SetSpeed(battle, 5);
    // The limit is 7200 frames, two minutes at sixty frames a second. The fivefold speed set above
    // shortens the wait.
    RunUntil([&] { return battle.WaveIndex.Value() == 1; }, 60 * 120);
    ASSERT_EQ(battle.State.Value(), GameState::Interval);
    auto* supply = Coordinator().Supply();
    ASSERT_NE(supply, nullptr);
    // The supply screen does not take a choice at once, so the command waits until it is ready.
    RunUntil([&] { return supply->Ready(); }, 600);
    const int money = battle.Money.Value(), life = battle.Life.Value();
    ASSERT_TRUE(Project::BattleCommands::Execute("supply", {"1"}));
    // One supply per interval: after the first is taken, a second choice is refused.
    EXPECT_FALSE(Project::BattleCommands::Execute("supply", {"2"}));
    const int gained = (battle.Money.Value() - money) + (battle.Life.Value() - life);
    // The offer can differ between runs, so money and life gained are added up and compared with
    // the possible totals. A supply that changes neither gives 0.
    EXPECT_TRUE(gained == 150 || gained == 2 || gained == 0) << gained;

    Screen().startButton->Press();
    // Also stops on a loss, so that a lost battle fails at the assertion right away and not after
    // the whole frame limit.
    RunUntil(
        [&] { return battle.State.Value() == GameState::Win || battle.State.Value() == GameState::Lose; },
        60 * 120);
    ASSERT_EQ(battle.State.Value(), GameState::Win);
    auto* win = Engine::GameObject::Find("WinScreenView")->GetComponent<Project::WinScreenView>();
    // The win screen brings up its buttons after a while, and the exit is pressed once they are
    // there.
    RunUntil([&] { return win->ButtonsShown(); }, 600);
    win->exitButton->Press();
    // The second press must not run the exit callback again.
    win->exitButton->Press();
    EXPECT_EQ(exits, 1);
}

}  // namespace
