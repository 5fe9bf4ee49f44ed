/*
 * Follows waves from their settings to the moment each enemy appears. The generator picks enemy
 * kinds and amounts for a wave, places bonus enemies on waves, and joins the results into one list
 * with intervals between the waves; the layout then turns the groups of a wave into units with a
 * start time and a route. Random choices depend on the stage order, which keeps them repeatable.
 * Tests that need stage records use the fixture catalogue, the others build their input in place.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Error.h"
#include "game/data/Master.h"
#include "game/stages/GameContext.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGenerator.h"
#include "game/stages/WaveGroupData.h"
#include "game/stages/WaveLayout.h"
#include "tests/game/stages/StageFixture.h"

using namespace Project;
using E = EnemyKind;

namespace {

// Builds n identical waves; the tests vary the wave index and kind, so the contents need not
// differ.
std::vector<WaveCustomize> Waves(int n, WaveKind kind = WaveKind::Normal, int amount = 10) {
    return std::vector<WaveCustomize>(static_cast<size_t>(n), WaveCustomize{"", kind, amount, 1.0f});
}

std::vector<int> Amounts(const std::vector<WaveEnemyInfo>& infos) {
    std::vector<int> amounts;
    for (const auto& i : infos) {
        amounts.push_back(i.amount);
    }
    return amounts;
}

std::vector<E> Kinds(const std::vector<WaveEnemyInfo>& infos) {
    std::vector<E> kinds;
    for (const auto& i : infos) {
        kinds.push_back(i.kind);
    }
    return kinds;
}

// Intervals share the list with the enemy groups and are told apart only by their dynamic type. A
// list of n waves holds n - 1 of them, as none follows the last wave.
int Separators(const WaveList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& entry) {
        return dynamic_cast<const IntervalData*>(entry.get()) != nullptr;
    }));
}

class WaveGeneratorFixture : public StageFixture {};

}  // namespace

// Two kinds share 11 as 5 and 6, so the odd enemy goes to the second kind. Three kinds take 5, 2
// and 1 out of 10, which is only 8: the rounding loss is not made up.
TEST(WaveGeneratorTest, AmountsAreSplitAmongKinds) {
    EXPECT_EQ(Amounts(WaveGenerator::GenerateEnemyInfos({E::Zenkel}, 10, 1.0f)), (std::vector<int>{10}));
    EXPECT_EQ(Amounts(WaveGenerator::GenerateEnemyInfos({E::Zenkel, E::Egg}, 11, 1.0f)),
              (std::vector<int>{5, 6}));
    EXPECT_EQ(Amounts(WaveGenerator::GenerateEnemyInfos({E::Zenkel, E::Egg, E::Dish}, 10, 1.0f)),
              (std::vector<int>{5, 2, 1}));
    const auto infos = WaveGenerator::GenerateEnemyInfos({E::Zenkel}, 4, 2.0f);
    // The interval is the time an enemy needs to walk 0.75 units at its own speed, divided by the
    // last argument, so 2.0 halves the gap.
    EXPECT_FLOAT_EQ(infos[0].interval, 0.75f / Master::GetEnemyMaster(E::Zenkel)->speed / 2.0f);
    EXPECT_FALSE(infos[0].isEndingPhase);
}

TEST(WaveGeneratorTest, KindsDependOnWaveKindAndHalf) {
    // Every field gets a different enemy, so a result shows which field it was taken from.
    WaveSetting s;
    s.commonEnemy = E::Zenkel;
    s.highWaveCommonEnemies = {E::Egg, E::Dish};
    s.eliteEnemies = {E::ZenkelElite, E::EggElite};
    s.miniBoss = E::ZenkelGiant;
    s.boss = E::BossZenkel;
    const auto waves = Waves(10);
    auto kinds = [&](int w, WaveKind k) {
        return Kinds(WaveGenerator::GetWaveEnemyInfo(s, waves, w, k, nullptr));
    };
    // With ten waves, index 5 still counts as the low half and index 6 is the first to add the
    // high-wave enemies. Elite waves follow the same idea: one kind early, both kinds late.
    EXPECT_EQ(kinds(5, WaveKind::Normal), (std::vector<E>{E::Zenkel}));
    EXPECT_EQ(kinds(6, WaveKind::Normal), (std::vector<E>{E::Zenkel, E::Egg, E::Dish}));
    EXPECT_EQ(kinds(2, WaveKind::Elite), (std::vector<E>{E::ZenkelElite}));
    EXPECT_EQ(kinds(8, WaveKind::Elite), (std::vector<E>{E::ZenkelElite, E::EggElite}));
    EXPECT_EQ(Amounts(WaveGenerator::GetWaveEnemyInfo(s, waves, 8, WaveKind::Elite, nullptr)),
              (std::vector<int>{5, 5}));
    EXPECT_EQ(kinds(8, WaveKind::Special), (std::vector<E>{E::Zenkel}));  // empty list: the common enemy
    EXPECT_EQ(kinds(1, WaveKind::SubBoss), (std::vector<E>{E::ZenkelGiant}));
    EXPECT_EQ(kinds(9, WaveKind::Boss), (std::vector<E>{E::BossZenkel}));

    // A bonus is passed by pointer, with null for a wave without one. It is appended behind the
    // regular enemies with its last flag set, which the regular ones leave false.
    const AdditionWave bonus{E::PiggyBank, 3, 4};
    const auto withBonus = WaveGenerator::GetWaveEnemyInfo(s, waves, 4, WaveKind::Normal, &bonus);
    ASSERT_EQ(withBonus.size(), 2u);
    EXPECT_EQ(withBonus[1], (WaveEnemyInfo{E::PiggyBank, 3, 1.0f, true}));
}

TEST(WaveGeneratorTest, SegmentsDrawFromTheirRange) {
    struct Case {
        int n;
        StageSegment segment;
        int low, high;
    };
    // The ranges are half-open. For 10 waves the last quarter draws 6 or 7, and for 30 waves the
    // full range ends at 27, so the final two waves are never drawn.
    const Case cases[] = {
        {10, StageSegment::FirstQuarter, 0, 1},   {10, StageSegment::SecondQuarter, 1, 4},
        {10, StageSegment::ThirdQuarter, 4, 6},   {10, StageSegment::LastQuarter, 6, 8},
        {20, StageSegment::SecondQuarter, 4, 9},  {20, StageSegment::LastHalf, 9, 18},
        {30, StageSegment::ThirdQuarter, 14, 21}, {30, StageSegment::All, 0, 28},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // The stage order acts as the seed. Two hundred orders are enough to hit each index of
        // these ranges, which the size of the set confirms below.
        for (int order = 0; order < 200; ++order) {
            const int index = WaveGenerator::GetRandomWaveIndexBySegment(c.n, c.segment, true, order);
            EXPECT_GE(index, c.low);
            EXPECT_LT(index, c.high);
            seen.insert(index);
            // Seeded: the same stage always gets the same wave.
            EXPECT_EQ(index, WaveGenerator::GetRandomWaveIndexBySegment(c.n, c.segment, true, order));
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low) << c.n;
    }
    // A value outside the enum falls back to index 0, whereas a stage too short for the requested
    // segment raises an error.
    EXPECT_EQ(WaveGenerator::GetRandomWaveIndexBySegment(10, static_cast<StageSegment>(42), true, 0), 0);
    EXPECT_THROW(WaveGenerator::GetRandomWaveIndexBySegment(3, StageSegment::FirstQuarter, true, 0),
                 Engine::Error);
}

// In ten waves the first quarter consists of index 0 alone, so the piggy bank and the fries must
// meet there. The first kind stays and the amounts add up, 2 + 3 = 5. The airship may land on
// index 6 or 7, so only its kind is checked.
TEST(WaveGeneratorTest, BonusesOnTheSameWaveMerge) {
    const std::vector<RandomBonusEnemy> bonuses{{E::PiggyBank, 2, StageSegment::FirstQuarter, true},
                                                {E::Airship, 1, StageSegment::LastQuarter, true},
                                                {E::Fries, 3, StageSegment::FirstQuarter, false}};
    const auto additions = WaveGenerator::CreateBonusEnemiesForWave(10, bonuses, 7);
    ASSERT_EQ(additions.size(), 2u);
    EXPECT_EQ(additions[0], (AdditionWave{E::PiggyBank, 5, 0}));
    EXPECT_EQ(additions[1].enemyKind, E::Airship);
}

TEST(WaveGeneratorTest, HandMadeListsKeepTheirLastTenForExtreme) {
    std::vector<WaveInfo> infos(12);
    for (size_t i = 0; i < infos.size(); ++i) {
        // The amount doubles as a label: entry i holds i + 1 enemies, so a generated wave can be
        // traced back to its entry.
        infos[i].enemies = {{E::Zenkel, static_cast<int>(i) + 1, 1.0f, false}};
    }
    EXPECT_EQ(WaveLayout::WaveCount(WaveGenerator::GetWaves(infos, 2)), 12);
    for (int difficulty : {-1, 0, 1}) {
        const auto list = WaveGenerator::GetWaves(infos, difficulty);
        // Twelve entries less the ten kept for extreme leave two waves, and with the interval
        // between them the list has three items. Wave 1 holds 2 enemies, so it is the front of the
        // list that remains.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(WaveLayout::GroupsOfWave(list, 1).front()->waveEnemies[0].amount, 2);
    }
    // Extreme plays every entry, so ten or fewer are enough there; the others need more than ten.
    for (size_t size : {10u, 1u}) {
        infos.resize(size);
        EXPECT_EQ(WaveLayout::WaveCount(WaveGenerator::GetWaves(infos, 2)), static_cast<int>(size));
        for (int difficulty : {-1, 0, 1}) {
            EXPECT_THROW(WaveGenerator::GetWaves(infos, difficulty), Engine::Error) << size;
        }
    }
    // An empty list is refused in extreme as well, where a single entry would do.
    infos.clear();
    EXPECT_THROW(WaveGenerator::GetWaves(infos, 2), Engine::Error);
}

// Each wave here has one group, so list size less intervals is the wave count: 10 normally, and 5
// more in extreme.
TEST_F(WaveGeneratorFixture, StructuresAddExtremeWavesInExtremeOnly) {
    GameContext::LoadStageDataset();
    const StageInfo& stage = *GameContext::GetList()[0]->stageInfo;
    const auto normal = WaveGenerator::GetWaves(stage, 0, 0);
    EXPECT_EQ(normal.size() - Separators(normal), 10u);
    EXPECT_EQ(Separators(normal), 9);
    const auto extreme = WaveGenerator::GetWaves(stage, 2, 0);
    EXPECT_EQ(extreme.size() - Separators(extreme), 15u);
    EXPECT_EQ(Separators(extreme), 14);
    // Both first-quarter bonuses land on wave 0 and merge into the piggy bank.
    const auto first = WaveLayout::GroupsOfWave(normal, 0).front()->waveEnemies;
    EXPECT_EQ(first.back(), (WaveEnemyInfo{E::PiggyBank, 5, 1.0f, true}));

    // The hand-made stage uses its list.
    EXPECT_EQ(WaveLayout::WaveCount(WaveGenerator::GetWaves(*GameContext::GetList()[1]->stageInfo, 0, 1)), 2);

    // Changed on a copy, because the stage belongs to the shared catalogue.
    StageInfo missing = stage;
    missing.waveSetting.structure = StageWaveStructure::waves_20;
    try {
        WaveGenerator::GetWaves(missing, 0, 0);
        ADD_FAILURE() << "expected an error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Can't find data asset: Data/WaveStucture/WaveStructure_20");
    }
    missing.waveSetting.structure = StageWaveStructure::waves_manually;
    EXPECT_THROW(WaveGenerator::GetWaves(missing, 0, 0), Engine::Error);
}

// Kinds within a group start together, each on its own interval: Zenkel at 0, 1 and 2, Egg at 0
// and 0.5. The next group starts 0.75 after the last Egg, at 1.25, and so before the last Zenkel.
// Units are listed by group and kind, not by start time.
TEST(WaveLayoutTest, GroupsFollowOneAnotherOnOneClock) {
    WaveGroupData first({{E::Zenkel, 3, 1.0f, false}, {E::Egg, 2, 0.5f, false}}, 0);
    WaveGroupData second(E::Dish, 0, 0.0f, 5);  // amount 0 still spawns one; route clamps to the last
    const std::vector<std::vector<glm::ivec2>> routes{{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}};
    Engine::SeededRandom random(1);
    const auto units = WaveLayout::LayOut({&first, &second}, routes, random);
    ASSERT_EQ(units.size(), 6u);
    const float starts[] = {0, 1, 2, 0, 0.5f, 0.5f + 0.75f};
    const E kinds[] = {E::Zenkel, E::Zenkel, E::Zenkel, E::Egg, E::Egg, E::Dish};
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_FLOAT_EQ(units[i].start, starts[i]) << i;
        EXPECT_EQ(units[i].kind, kinds[i]) << i;
    }
    EXPECT_EQ(units[0].route, routes[0]);
    EXPECT_EQ(units[5].route, routes[1]);

    WaveGroupData random1(E::Zenkel, 1, 1.0f, -1);
    // A route of -1 names no fixed route, and with no routes to choose from the layout throws
    // instead of returning a unit without a path.
    EXPECT_THROW(WaveLayout::LayOut({&random1}, {}, random), Engine::Error);
}
