/*
 * Plays a whole stage without a player and checks that it is won. The battle is started headless,
 * a hook on the update phase tries one build or upgrade a frame through the text commands, and the
 * application runs until the battle asks it to quit. The outcome is then read both from the
 * battle's state and from its report.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/battle/BattleReport.h"
#include "game/battle/HeadlessBattle.h"
#include "game/stages/BattleStarter.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

class ScriptedBattleTest : public TowerTest {
protected:
    void TearDown() override {
        // The factory is held statically and would outlast this test. It is cleared before the
        // base fixture takes its own things down.
        BattleStarter::SetFactory(nullptr);
        TowerTest::TearDown();
    }
};

// The player's side as a script would play it: one command a frame, first filling the foundations
// with cannons and two gluers in the middle to slow what comes, then upgrading them along their
// damage and stickiness branches.
CommandResult NextMove(GameView& battle) {
    // Both lists are read with the same level index below, so they must keep the same length and
    // order.
    static const std::vector<std::string> cannon{"Cannon_Damage1", "Cannon_Damage2", "Cannon_Damage3"};
    static const std::vector<std::string> gluer{"Gluer_Stickier1", "Gluer_Stickier2", "Gluer_Stickier3"};
    const auto& foundations = battle.Towers().Foundations();
    const auto at = [](glm::ivec2 address) {
        return std::vector<std::string>{std::to_string(address.x), std::to_string(address.y)};
    };
    // The first free foundation is tried and the result returned even if it is a refusal. While
    // coins are short the script thus waits, and no upgrade is bought before every foundation
    // carries a unit.
    for (size_t i = 0; i < foundations.size(); ++i) {
        if (!battle.Towers().UnitAt(foundations[i].address)) {
            auto arguments = at(foundations[i].address);
            arguments.insert(arguments.begin(), i % 6 == 3 ? "Gluer" : "Cannon");
            return BattleCommands::Execute("build", arguments);
        }
    }
    // Goes level by level, so all units are offered the first upgrade before any is offered the
    // second. A refusal just moves on to the next unit, and the first success ends the turn.
    for (size_t level = 0; level < cannon.size(); ++level) {
        for (size_t i = 0; i < foundations.size(); ++i) {
            auto arguments = at(foundations[i].address);
            arguments.push_back(i % 6 == 3 ? gluer[level] : cannon[level]);
            if (const CommandResult result = BattleCommands::Execute("upgrade", arguments)) {
                return result;
            }
        }
    }
    return CommandResult::Refuse("nothing to do");
}

TEST_F(ScriptedBattleTest, StageOneIsWonWithUnitsPlacedByCommands) {
    std::string error;
    ASSERT_TRUE(HeadlessBattle::Start(*app, {"stage-01", 0, true}, error)) << error;
    GameView* battle = GameView::Instance();
    ASSERT_NE(battle, nullptr);
    int accepted = 0;
    app->AddHook(Engine::Application::Phase::Update, [&accepted] {
        GameView* current = GameView::Instance();
        // The battle is looked up again each frame, since it may be gone or disposed while the
        // application still runs.
        if (current && !current->disposed() && NextMove(*current)) {
            ++accepted;
        }
    });
    app->Run(60000);
    // The frame count given to Run is only an upper limit. Without this check a battle still going
    // on at the limit would look like one that had ended.
    ASSERT_TRUE(app->quitRequested()) << "the battle ended by itself";
    EXPECT_EQ(battle->State.Value(), GameState::Win) << BattleReport::Of(*battle).dump();
    EXPECT_GT(accepted, 3);
    const auto report = BattleReport::Of(*battle);
    EXPECT_EQ(report["result"], "win");
    EXPECT_GT(report["kills"].size(), 0u);
}

}  // namespace
