/*
 * Plays small battles from start to finish and checks their rules: money, lives, spawn times, wave
 * ends, winning, losing, and what the player's commands may do. Most tests build a context, start
 * it, and either call the battle's methods directly or run frames until a condition holds.
 * GameView keeps money, life and state, its EnemyManager spawns from a queue against the wave
 * clock, and BattleCommands checks a request before passing it on. Frame limits in RunUntil keep a
 * broken battle from hanging the suite, so the expectations after it decide.
 */
#include <gtest/gtest.h>

#include "engine/ui/Gauge.h"
#include "engine/ui/WorldAnchor.h"
#include "game/battle/BattleCommands.h"
#include "game/data/GameDefinitons.h"
#include "game/data/GameEvents.h"
#include "game/enemies/EnemyStatusView.h"
#include "game/enemies/EnemyView.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/stages/WaveLayout.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using namespace Project;

// Two separators make three waves, while four groups with none between them make one.
TEST_F(BattleTest, WaveCountFollowsTheSeparators) {
    EXPECT_EQ(Start(Context({Group(EnemyKind::Zenkel, 1), Separator(), Group(EnemyKind::Egg, 1), Separator(),
                             Group(EnemyKind::Dish, 1)}))
                  .TotalWaves(),
              3);
    EXPECT_EQ(Start(Context({Group(EnemyKind::Zenkel, 1), Group(EnemyKind::Egg, 1), Group(EnemyKind::Dish, 1),
                             Group(EnemyKind::Mochi, 1)}))
                  .TotalWaves(),
              1);
}

// The bonuses do not add up: difficulty 1 gives 500 + 250 = 750, and difficulty 2 gives 500 + 400
// = 900. A difficulty of -1 pays no bonus, and endless mode gives 2000 where the same difficulty
// otherwise gives 900.
struct MoneyCase {
    int difficulty;
    bool endless;
    int expected;
};

class StartMoneyTest : public BattleTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(StartMoneyTest, FollowsDifficultyAndEndlessMode) {
    auto context = Context({Group(EnemyKind::Zenkel, 1)}, 10, 500);
    context->moneyBonusHardMode = 250;
    context->moneyBonusExtremeMode = 400;
    context->difficulty = GetParam().difficulty;
    context->IsEndlessMode = GetParam().endless;
    EXPECT_EQ(Start(context).Money.Value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartMoneyTest,
                         ::testing::Values(MoneyCase{0, false, 500}, MoneyCase{1, false, 750},
                                           MoneyCase{2, false, 900}, MoneyCase{-1, false, 500},
                                           MoneyCase{2, true, 2000}));

// The range of frames in which the unit must appear. At 60 frames a second, 2.5 s of game time is
// 150 frames at speed 1 and 30 at speed 5.
struct SpawnCase {
    float speed;
    int earliest;
    int latest;
};

class SpawnTimeTest : public BattleTest, public ::testing::WithParamInterface<SpawnCase> {};

// The wave clock starts at -2 s: a unit due at 0.5 s comes 2.5 s of game time after the start.
TEST_P(SpawnTimeTest, UnitDueAtHalfASecondComesTwoAndAHalfGameSecondsIn) {
    auto context = Context({Group(EnemyKind::Zenkel, 1)});
    context->waves = WaveList{
        std::make_shared<WaveGroupData>(std::vector<WaveEnemyInfo>{{EnemyKind::Zenkel, 1, 0.75f, false}}, 0)};
    GameView& battle = Start(context);
    // The one unit of the group starts at 0; shift the queue by laying it out again at 0.5.
    auto units = WaveLayout::LayOut(WaveLayout::GroupsOfWave(battle.Waves(), 0), battle.Terrain().routes,
                                    *std::make_unique<Engine::SeededRandom>(1));
    units[0].start = 0.5f;
    // Replaces the queue laid out when the battle was built, so it has to come before the wave
    // starts.
    battle.Enemies().OnInterval(units);
    Engine::Time::timeScale = GetParam().speed;
    ASSERT_TRUE(BattleCommands::StartWave(battle));
    const int frames = RunUntil([&] { return battle.Enemies().SpawnedCount() == 1; }, 400);
    EXPECT_GE(frames, GetParam().earliest);
    EXPECT_LE(frames, GetParam().latest);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpawnTimeTest,
                         ::testing::Values(SpawnCase{1.0f, 150, 152}, SpawnCase{5.0f, 30, 31}));

TEST_F(BattleTest, UnitsDueTogetherLeaveOnePerStepAndEndingPhaseWaitsForAClearBoard) {
    GameView& battle = Start(Context({Group(EnemyKind::Zenkel, 1)}));
    const auto& route = battle.Terrain().routes[0];
    // Three units share one due time, to show that the queue lets out one per step. The egg behind
    // them is due as well but carries the ending-phase flag.
    std::vector<WaveUnitData> units(3, WaveUnitData{EnemyKind::Zenkel, route, 0.0f, false});
    units.push_back({EnemyKind::Egg, route, 0.0f, true});
    battle.Enemies().OnInterval(units);
    battle.StartWave();
    int steps = 0;
    while (battle.Enemies().SpawnedCount() == 0 && steps < 500) {
        // Steps the battle by hand, since a rendered frame need not match one fixed step.
        battle.FixedUpdate();
        ++steps;
    }
    // With steps of 0.02 s, 100 steps bring the clock from -2 s to 0, and the next one passes it.
    EXPECT_EQ(steps, 101) << "the first step past two seconds";
    battle.FixedUpdate();
    EXPECT_EQ(battle.Enemies().SpawnedCount(), 2);
    battle.FixedUpdate();
    EXPECT_EQ(battle.Enemies().SpawnedCount(), 3);
    RunFrames(60);
    EXPECT_EQ(battle.Enemies().SpawnedCount(), 3) << "the egg waits while zenkels walk";
    // The zenkels are left to walk to the goal, which empties the board and lets the egg out.
    RunUntil([&] { return battle.Enemies().SpawnedCount() == 4; }, 1200);
    EXPECT_EQ(battle.Enemies().SpawnedCount(), 4);
    EXPECT_EQ(battle.Arrivals(), 3) << "it came once the board was clear";
}

// Every enemy gets a life gauge that shows only while it is hurt and goes back with its enemy.
TEST_F(BattleTest, EachEnemyCarriesALifeGaugeShownWhileHurt) {
    GameView& battle = Start(Context({Group(EnemyKind::Zenkel, 1)}));
    std::vector<Engine::GameObject*> adopted;
    // Subscribed before the wave starts, so the first enemy's gauge is not missed.
    auto subscription =
        GameEvents::WorldUICreated().Subscribe([&](Engine::GameObject* view) { adopted.push_back(view); });
    battle.StartWave();
    RunUntil([&] { return adopted.size() == 1; }, 600);
    ASSERT_EQ(adopted.size(), 1u);
    auto* status = adopted[0]->GetComponent<EnemyStatusView>();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->lifeGauge);
    // Gives the gauge time to follow its enemy's state before it is looked at.
    RunFrames(2);
    EXPECT_FALSE(status->lifeGauge->gameObject().activeSelf()) << "a whole enemy shows no gauge";
    // The enemy is found through its gauge: the anchor's target sits on the enemy's own object.
    EnemyView* enemy =
        status->anchor->target ? status->anchor->target->gameObject().GetComponent<EnemyView>() : nullptr;
    ASSERT_NE(enemy, nullptr);
    // Losing a quarter of the full life should leave the gauge three quarters full.
    enemy->TakeDamage(enemy->GetMaxHealth() / 4, AttackKind::Normal, nullptr, false, false);
    RunFrames(2);
    EXPECT_TRUE(status->lifeGauge->gameObject().activeSelf());
    EXPECT_NEAR(status->lifeGauge->fillAmount, 0.75f, 0.01f);
    enemy->Dispose();
    RunFrames(1);
    EXPECT_FALSE(status->anchor->target) << "the gauge went back with its enemy";
}

// Used by two suites. For kills, the first number is the enemy's bounty; for wave income, it is
// the money held when the wave ends. The second is the money expected afterwards.
struct PayCase {
    int bounty;
    int coins;
};

class KillPayTest : public BattleTest, public ::testing::WithParamInterface<PayCase> {};

// For a bounty of 10, 10 to the power 0.8 is about 6.31; doubled that is 12.62, and the fraction
// is dropped, giving 12. The battle starts without money, so the balance is the payment itself.
TEST_P(KillPayTest, PaysWholePartOfTwiceBountyToThePowerPointEight) {
    GameView& battle = Start(Context({Group(EnemyKind::Zenkel, 1)}, 10, 0));
    // Reports a kill without any enemy on the board; the same call also has to enter it in the
    // records.
    battle.OnEnemyKilled(EnemyKind::Zenkel, GetParam().bounty);
    EXPECT_EQ(battle.Money.Value(), GetParam().coins);
    EXPECT_EQ(battle.EnemyRecords().Of(EnemyKind::Zenkel), 1);
}

INSTANTIATE_TEST_SUITE_P(Bounties, KillPayTest,
                         ::testing::Values(PayCase{1, 2}, PayCase{10, 12}, PayCase{100, 79},
                                           PayCase{1000, 502}));

class WaveIncomeTest : public BattleTest, public ::testing::WithParamInterface<PayCase> {};

// 1234 coins earn 123.4 and 100, which makes 1457.4, paid as 1457.
TEST_P(WaveIncomeTest, AddsATenthAndAHundredAtTheEndOfAWave) {
    // A second wave is needed, because ending the last one would win the battle instead of
    // returning to Interval.
    GameView& battle = Start(Context({Group(EnemyKind::Zenkel, 1), Separator(), Group(EnemyKind::Zenkel, 1)},
                                     10, GetParam().bounty));
    battle.StartWave();
    battle.EndWave();
    EXPECT_EQ(battle.Money.Value(), GetParam().coins);
    EXPECT_EQ(battle.WaveIndex.Value(), 1);
    EXPECT_EQ(battle.State.Value(), GameState::Interval);
}

INSTANTIATE_TEST_SUITE_P(Coins, WaveIncomeTest, ::testing::Values(PayCase{1000, 1200}, PayCase{1234, 1457}));

TEST_F(BattleTest, ArrivalsTakeTheirPenaltiesAndTheLastLifeLosesTheBattle) {
    // Elites cost 2 lives each: 3 arrive -> 6 lives; the fourth takes the last two.
    GameView& battle = Start(Context({Group(EnemyKind::ZenkelElite, 6, 0.5f)}, 8));
    std::vector<GameState> seen;
    auto subscription = GameEvents::GameState().Subscribe([&](GameState state) { seen.push_back(state); });
    int goals = 0;
    auto goalSubscription = GameEvents::EnemyGoal().Subscribe([&] { ++goals; });
    battle.StartWave();
    RunUntil([&] { return battle.State.Value() == GameState::Lose; }, 3000);
    EXPECT_EQ(battle.State.Value(), GameState::Lose);
    EXPECT_EQ(battle.Arrivals(), 4);
    EXPECT_EQ(battle.Life.Value(), 0);
    // The fifth and sixth elites still arrive after the loss: 8 lives less 6 * 2 gives -4. Life is
    // not held at zero.
    RunUntil([&] { return battle.Arrivals() == 6; }, 3000);
    EXPECT_EQ(battle.Life.Value(), -4) << "enemies still on the board take lives after the loss";
    EXPECT_EQ(battle.LivesTaken(), 12);
    EXPECT_EQ(goals, 6);
    EXPECT_EQ(battle.State.Value(), GameState::Lose);
    // Clearing the board after a loss must not announce a win.
    EXPECT_EQ(seen.back(), GameState::Lose);
}

TEST_F(BattleTest, LastEnemyArrivingWithLivesLeftWinsAndReportsTheKills) {
    auto context = Context({Group(EnemyKind::Zenkel, 2, 0.5f)}, 10);
    // Stays empty until the callback runs, so a missing report differs from a reported loss.
    std::optional<GameResultData> result;
    context->resultCallback = [&](const GameResultData& data) { result = data; };
    GameView& battle = Start(context);
    battle.StartWave();
    RunUntil([&] { return battle.Enemies().SpawnedCount() == 1; }, 600);
    // The first one falls to a skill hit; the second walks in.
    RunFrames(5);
    GameView::Instance();
    bool hit = false;
    for (auto* enemy : battle.gameObject().GetComponentsInChildren<EnemyView>()) {
        // The damage call stands left of the ||, so it runs for each enemy found; the other way
        // round, the first hit would skip the rest.
        hit =
            enemy->TakePhysicalDamage(1000, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false) ||
            hit;
    }
    EXPECT_TRUE(hit);
    RunUntil([&] { return battle.State.Value() == GameState::Win; }, 2000);
    EXPECT_EQ(battle.State.Value(), GameState::Win);
    // One of the two was killed, so a single arrival takes one life of ten.
    EXPECT_EQ(battle.Life.Value(), 9);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->result);
    EXPECT_EQ(result->enemyRecords.Of(EnemyKind::Zenkel), 1);
}

TEST_F(BattleTest, RestartAfterALossCleansUpTheOldEnemiesAndTheNewWaveCanEnd) {
    // Two lives are gone with the first elite, which leaves others of the eight walking when the
    // battle is lost.
    auto context = Context({Group(EnemyKind::ZenkelElite, 8, 0.3f)}, 2);
    GameView& first = Start(context);
    first.StartWave();
    RunUntil([&] { return first.State.Value() == GameState::Lose; }, 3000);
    ASSERT_EQ(first.State.Value(), GameState::Lose);
    ASSERT_GT(first.Enemies().EnemyCount.Value(), 0) << "some still walk";
    // Kept so that the old count can be read right after the restart, before another frame runs.
    EnemyManager& oldEnemies = first.Enemies();
    ASSERT_TRUE(BattleCommands::Restart(first));
    EXPECT_EQ(oldEnemies.EnemyCount.Value(), 0) << "cleaned-up enemies leave the count";
    RunFrames(1);
    GameView* second = GameView::Instance();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, &first);
    EXPECT_TRUE(second->gameObject().GetComponentsInChildren<EnemyView>().empty());
    // The new battle starts from the context's two lives, not from what the lost one had left.
    EXPECT_EQ(second->Life.Value(), 2);
    // The new wave walks on the new board and ends.
    ASSERT_TRUE(BattleCommands::StartWave(*second));
    RunUntil([&] { return second->Arrivals() > 0; }, 1200);
    EXPECT_GT(second->Arrivals(), 0) << "enemies of the new battle reach its goal";
}

TEST_F(BattleTest, CommandsRefuseWhatMayNotHappenAndChangeNothing) {
    GameView& battle = Start(Context({Group(EnemyKind::Zenkel, 1)}));
    EXPECT_EQ(BattleCommands::Execute("teleport", {"3", "4"}).reason, "unknown battle command 'teleport'");
    auto refused = BattleCommands::Execute("speed", {"7"});
    EXPECT_FALSE(refused.accepted);
    // A refused speed must leave the time scale as it was.
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(BattleCommands::Execute("speed", {"fast"}));
    EXPECT_TRUE(BattleCommands::Execute("speed", {"3"}));
    EXPECT_EQ(Engine::Time::timeScale, 3.0f);
    EXPECT_FALSE(BattleCommands::Resume(battle));
    EXPECT_TRUE(BattleCommands::Pause(battle));
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    EXPECT_FALSE(BattleCommands::Pause(battle));
    // Refusing while paused must also leave the state at Interval, which the next line checks.
    EXPECT_FALSE(BattleCommands::StartWave(battle)) << "paused";
    EXPECT_EQ(battle.State.Value(), GameState::Interval);
    EXPECT_TRUE(BattleCommands::Resume(battle));
    // Resume returns to the speed set before the pause, here 3, not to normal speed.
    EXPECT_EQ(Engine::Time::timeScale, 3.0f);
    EXPECT_TRUE(BattleCommands::Execute("start-wave", {}));
    const auto again = BattleCommands::StartWave(battle);
    EXPECT_EQ(again.reason, "a wave is already running");
    EXPECT_EQ(battle.Enemies().WaveSeconds(), EnemyManager::waveClockStart) << "the wave clock was not reset";
}

TEST_F(BattleTest, QuitWhilePausedLeavesAndRestoresTheSpeed) {
    auto context = Context({Group(EnemyKind::Zenkel, 1)});
    int exits = 0;
    context->exitCallback = [&] { ++exits; };
    GameView& battle = Start(context);
    Engine::Time::timeScale = 3.0f;
    // Pausing sets the time scale to 0, so leaving without restoring it would freeze whatever runs
    // next.
    battle.OnPauseGame();
    ASSERT_TRUE(BattleCommands::Quit(battle));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(battle.disposed());
    EXPECT_EQ(Engine::Time::timeScale, 3.0f);
    Start(Context({Group(EnemyKind::Zenkel, 1)}));
    EXPECT_EQ(Engine::Time::timeScale, 1.0f) << "a new battle starts at normal speed";
}

TEST_F(BattleTest, MinimumStageSwitchPlaysACopyAndLeavesTheSharedContextAlone) {
    auto context = Context({Group(EnemyKind::Zenkel, 1)});
    // The list is copied before the start, so a change made to the shared context shows up in the
    // comparison.
    const auto before = *context->waves;
    DataManager<DebugData>::Data().minimumStage = true;
    GameView& battle = Start(context);
    // The switch is global data, so it is turned off as soon as the battle has read it.
    DataManager<DebugData>::Data().minimumStage = false;
    EXPECT_EQ(*context->waves, before);
    EXPECT_NE(battle.Waves(), before);
}

TEST_F(BattleTest, ABattleThatCannotBeBuiltLeavesNothingBehind) {
    auto context = Context({Group(EnemyKind::Zenkel, 1)});
    context->terrainFile = "no-such-terrain";
    EXPECT_THROW(Start(context), Engine::Error);
    // One frame for the half-built objects to go away before the scene is searched.
    RunFrames(1);
    EXPECT_EQ(GameView::Instance(), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("GameView"), nullptr);
}

TEST_F(BattleTest, AWaveWithNothingToSpawnEndsInsteadOfWaitingForEver) {
    GameView& battle = Start(Context({}));
    // A stage without groups still counts as one wave, and being the last, it wins when it ends.
    EXPECT_EQ(battle.TotalWaves(), 1);
    EXPECT_TRUE(battle.Enemies().QueueEmpty());
    ASSERT_TRUE(BattleCommands::StartWave(battle));
    RunFrames(3);
    EXPECT_EQ(battle.State.Value(), GameState::Win);
    // Starting money of 500 earns a tenth, 50, and the fixed 100.
    EXPECT_EQ(battle.Money.Value(), 500 + 150) << "the wave's income was paid";
}

}  // namespace
