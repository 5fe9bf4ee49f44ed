/*
 * Checks how stage records turn into contexts, how stages are looked up, and how exercises and map
 * effects are built and chosen. The catalogue tests read fixture records, while the exercise tests
 * use the built-in tables and the generator that changes the shared exercise list. Since the
 * catalogue, the exercises and the map effects are static, a test reads the old value or reloads
 * before it judges a change.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/stages/BuiltInStages.h"
#include "game/stages/ExserciseGenerator.h"
#include "game/stages/GameContext.h"
#include "game/stages/StageManager.h"
#include "game/stages/WaveGroupData.h"
#include "game/stages/WaveLayout.h"
#include "tests/game/stages/StageFixture.h"

using namespace Project;

namespace {
class CatalogueTest : public StageFixture {};

// Reduces stock entries to kind and quantity so that whole lists compare with one ==, order
// included.
std::vector<std::pair<TowerKind, int>> Stock(const std::vector<TowerStockData>& stock) {
    std::vector<std::pair<TowerKind, int>> pairs;
    for (const auto& entry : stock) {
        pairs.emplace_back(entry.towerKind, entry.quantity);
    }
    return pairs;
}
}  // namespace

TEST_F(CatalogueTest, RecordsBecomeContexts) {
    GameContext::LoadStageDataset();
    auto& list = GameContext::GetList();
    ASSERT_EQ(list.size(), 3u);
    const auto& c = *list[0];
    EXPECT_EQ(c.stageId, "a");
    EXPECT_EQ(c.title, "First");
    EXPECT_EQ(c.category, StageCategory::Beginner);
    EXPECT_EQ(c.terrainTheme, TerrainTheme::Ice);
    EXPECT_EQ(c.life, 7);
    EXPECT_EQ(c.moneyBonusExtremeMode, 90);
    EXPECT_EQ(c.address, glm::ivec2(-5, 9));
    EXPECT_EQ(c.cameraCenter, glm::vec2(7, 3));
    EXPECT_EQ(c.cameraFirstPosition, glm::vec2(2, 1));
    EXPECT_EQ(c.cameraRange, glm::vec2(6, 4));
    EXPECT_EQ(c.cameraZoomValue, (std::pair<int, int>{40, -30}));
    EXPECT_TRUE(c.tutorialId.empty());
    EXPECT_FALSE(c.waves);
    EXPECT_TRUE(c.skills.empty());
    EXPECT_TRUE(c.lockedTowers.empty());
    EXPECT_EQ(c.difficulty, 0);
    EXPECT_EQ(list[2]->stageOrder, 2);

    // A reload keeps the list object and starts the order again.
    auto* before = &list;
    // Copied before the reload, because list refers to the same object whose entries the reload
    // replaces.
    auto oldFirst = list[0];
    GameContext::LoadStageDataset();
    EXPECT_EQ(&GameContext::GetList(), before);
    EXPECT_NE(GameContext::GetList()[0], oldFirst);
    EXPECT_EQ(GameContext::GetList()[0]->stageOrder, 0);
}

// The fixture catalogue repeats a stageId at position 2, so the results 0 and 1 also show that the
// search stops at the earliest match. The comparison is case-sensitive: "A" gives -1, and an
// unknown id gives a null record.
TEST_F(CatalogueTest, LookupsFindTheFirstMatch) {
    GameContext::LoadStageDataset();
    EXPECT_EQ(StageManager::TotalNumberOfStages(), 3);
    EXPECT_EQ(StageManager::GetStageIndex("a"), 0);
    EXPECT_EQ(StageManager::GetStageIndex("b"), 1);
    EXPECT_EQ(StageManager::GetStageIndex("A"), -1);
    EXPECT_EQ(StageManager::GetDataByID("a")->title, "First");
    EXPECT_EQ(StageManager::GetDataByID("zzz"), nullptr);
}

TEST(BuiltInStagesTest, ExercisesAndExperimentAsTabled) {
    // A fresh list: the shared one is changed by the exercise generator.
    const auto exercises = BuiltInStages::CreateExercises();
    ASSERT_EQ(exercises.size(), 12u);
    for (size_t i = 0; i < exercises.size(); ++i) {
        EXPECT_EQ(exercises[i]->terrainFile, "exercise-" + std::to_string(i));
        EXPECT_EQ(exercises[i]->difficulty, -1);
        EXPECT_EQ(exercises[i]->category, StageCategory::Exercise);
        EXPECT_EQ(exercises[i]->tutorial, i == 0);
        EXPECT_EQ(WaveLayout::WaveCount(*exercises[i]->waves), 1);
    }
    const auto& third = *exercises[3];
    EXPECT_EQ(third.terrainTheme, TerrainTheme::Ice);
    EXPECT_EQ(third.money, 1100);
    EXPECT_EQ(Stock(third.availableTowers),
              (std::vector<std::pair<TowerKind, int>>{{TowerKind::Warrior, 1}, {TowerKind::Cannon, 2}}));
    EXPECT_EQ(third.skills,
              (std::vector<SkillData>{
                  {SkillKind::TomatoCart, 3}, {SkillKind::TomatoBomb, 1}, {SkillKind::TomatoShower, 1}}));
    // Wave index 0 is the only wave of an exercise, and its groups come back in the order they are
    // played.
    const auto groups = WaveLayout::GroupsOfWave(*third.waves, 0);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[1]->waveEnemies[0], (WaveEnemyInfo{EnemyKind::Dish, 5, 0.3f, false}));
    EXPECT_EQ(groups[1]->route, -1);
    EXPECT_EQ(exercises[9]->cameraZoomValue, (std::pair<int, int>{45, 30}));
    EXPECT_EQ(WaveLayout::GroupsOfWave(*exercises[11]->waves, 0).size(), 5u);

    const auto experiments = BuiltInStages::CreateExperiments();
    const auto& experiment = *experiments.at(0);
    EXPECT_EQ(experiment.title, "Experiment 0");
    EXPECT_EQ(experiment.life, 10000);
    EXPECT_FALSE(experiment.waves);
    // An experiment carries no finished wave list; its blueprint holds the seed, the start and the
    // wave count instead.
    ASSERT_TRUE(experiment.blueprint);
    EXPECT_EQ(experiment.blueprint->randomSeed, 1);
    EXPECT_EQ(experiment.blueprint->start, 5);
    EXPECT_EQ(experiment.blueprint->totalWaves, 10);
}

// A level inside the list keeps its hand-made waves, while a level beyond it reuses an earlier
// entry and swaps the waves for a blueprint. Both levels tried here fit laps of ten, although the
// list has twelve entries: 12 - 10 = 2 and 25 - 20 = 5.
TEST(ExserciseGeneratorTest, LevelsBeyondTheListWrapWithMoreCoins) {
    auto first = ExserciseGenerator::GetExercise(0);
    EXPECT_EQ(first, ExserciseGenerator::GetExercise(0));
    EXPECT_EQ(first->title, "Exercise 0");
    EXPECT_TRUE(first->waves);

    auto entry = GameContext::exercises()[2];
    // Read before the generator runs, since it changes this shared entry in place and another test
    // may already have raised the amount. The checks below are therefore relative to it.
    const int money = entry->money;
    auto twelve = ExserciseGenerator::GetExercise(12);
    EXPECT_EQ(twelve, entry);
    EXPECT_EQ(twelve->title, "Exercise 12");
    EXPECT_FALSE(twelve->waves);
    EXPECT_TRUE(twelve->ads);
    EXPECT_EQ(twelve->money, money + 500);
    EXPECT_EQ(twelve->blueprint->randomSeed, 12);
    EXPECT_EQ(twelve->blueprint->start, 7);
    EXPECT_EQ(twelve->blueprint->totalWaves, 1);
    EXPECT_EQ(Stock(twelve->availableTowers),
              (std::vector<std::pair<TowerKind, int>>{{TowerKind::Cannon, 1},
                                                      {TowerKind::Gluer, 1},
                                                      {TowerKind::Warrior, 1},
                                                      {TowerKind::Hammerer, 1},
                                                      {TowerKind::Sniper, 1},
                                                      {TowerKind::Sprinkler, 1}}));
    // The 500 coins are added to the entry on every such call, so asking twice for level 12 leaves
    // it 1000 above the start.
    ExserciseGenerator::GetExercise(12);
    EXPECT_EQ(entry->money, money + 1000);

    auto later = ExserciseGenerator::GetExercise(25);  // two laps back: entry 5
    EXPECT_EQ(later, GameContext::exercises()[5]);
    EXPECT_EQ(later->blueprint->start, 9);
}

// No fixture restores the resource root here, so the test itself has to move it back to the
// shipped assets and load them again.
TEST(GameContextMapEffectsTest, ThemeSelectsTheEntryAndALoadReadsAfresh) {
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/data/registry");
    GameContext::LoadMapStatusEffectDataset();
    GameContext stage(false);
    stage.terrainTheme = TerrainTheme::Ice;
    auto ice = stage.GetEffectStatusInMap();
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->TowerStatusEffectDatas.size(), 2u);  // the first of the two Ice entries
    stage.terrainTheme = TerrainTheme::Plain;
    // The fixture data has no entry for Plain, which gives an empty result rather than an error.
    EXPECT_FALSE(stage.GetEffectStatusInMap());

    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    // Moving the root alone does not drop what was loaded; the two fixture entries stay until the
    // next load replaces them with five.
    EXPECT_EQ(GameContext::MapStatusEffectData()->MapStatusEffectDatas.size(), 2u);  // still held
    EXPECT_EQ(GameContext::LoadMapStatusEffectDataset()->MapStatusEffectDatas.size(), 5u);
    // The theme is still Plain and the context is the same object, so the lookup must have gone to
    // the newly loaded data.
    EXPECT_TRUE(stage.GetEffectStatusInMap());
}
