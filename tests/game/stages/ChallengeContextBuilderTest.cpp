/*
 * Checks how a stage context is prepared as a challenge: which towers are locked, which analytics
 * manager and callbacks it gets, and what a finished battle records. The builder changes the
 * context it is given, and the tests then call its result callback directly in place of a battle.
 */
#include "game/stages/ChallengeContextBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/data/Master.h"
#include "game/services/ChallengeAnalyticsManager.h"
#include "tests/game/progress/ProgressTest.h"

using namespace Project;
using T = TowerKind;

namespace {

class ChallengeContextBuilderTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Sniper and Bomber are withdrawn in this small unit dataset.
        Master::Clear();
        const auto root = Engine::Resources::Root();
        // The resource root is global, so it points at the fixtures only while the towers load and
        // is then restored.
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/progress");
        Master::LoadTowerMasterDataset();
        Engine::Resources::SetRoot(root);
        stage->stageId = "stage-07";
    }
    void TearDown() override {
        Master::Clear();
        ProgressTest::TearDown();
    }

    // Reads the records in memory, whereas SavedProgress in the last test gives the saved ones.
    static const std::vector<StageRecordData>& Stages() {
        return DataManager<LocalData>::Data().stageRecords;
    }

    std::shared_ptr<GameContext> stage = std::make_shared<GameContext>(false);
};

}  // namespace

TEST_F(ChallengeContextBuilderTest, LocksWhatNoWonStageUnlockedYet) {
    // Build returns the very context it was given, so the checks below can read stage.
    EXPECT_EQ(ChallengeContextBuilder::Build(6, stage), stage);
    // With no stage won yet, this is the full list, and its order is compared too.
    EXPECT_EQ(stage->lockedTowers,
              (std::vector<T>{T::Hammerer, T::Farm, T::Sprinkler, T::Gluer, T::Freezer, T::Mortar,
                              T::Magician, T::MachineGun, T::HyperCannon, T::Dancer}));
    EXPECT_TRUE(stage->ads);
    auto analytics = std::dynamic_pointer_cast<ChallengeAnalyticsManager>(stage->analyticsManager);
    ASSERT_TRUE(analytics);
    EXPECT_EQ(analytics->level, 6);
    EXPECT_TRUE(stage->exitCallback);

    // A rebuild replaces the list rather than adding to it.
    stage->IsBackDoor = true;
    // With the back door flag set nothing is locked, so the ten towers from the first build must
    // be gone.
    ChallengeContextBuilder::Build(6, stage);
    EXPECT_TRUE(stage->lockedTowers.empty());
}

TEST_F(ChallengeContextBuilderTest, OnlyAWinIsRecordedAtNormalDifficulty) {
    ChallengeContextBuilder::Build(6, stage);
    // A lost battle leaves no trace: neither the stage nor its 4 kills are recorded.
    stage->resultCallback({false, {{EnemyKind::Zenkel, 4}}});
    EXPECT_TRUE(Stages().empty());
    EXPECT_TRUE(DataManager<LocalData>::Data().enemyRecords.empty());

    stage->resultCallback({true, {{EnemyKind::Zenkel, 3}}});
    const auto saved = SavedProgress();
    ASSERT_EQ(saved.stageRecords.size(), 1u);
    EXPECT_EQ(saved.stageRecords[0].stageId, "stage-07");
    EXPECT_EQ(saved.stageRecords[0].difficulty, 0);
    EXPECT_EQ(saved.stageRecords[0].bestScore, 0);
    EXPECT_TRUE(saved.stageRecords[0].dateTime);
    ASSERT_EQ(saved.enemyRecords.size(), 1u);
    // The count is 3, not 7, so the kills from the lost battle were not carried over.
    EXPECT_EQ(saved.enemyRecords[0].killCount, 3);
}
