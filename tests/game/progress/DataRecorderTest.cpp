/*
 * Checks how battle results are merged into the progress record and when the merged record reaches
 * the store. Tests call the recorder and then look either at memory, through Stages() or
 * DataManager, or at SavedProgress(), which decrypts and parses the stored text; comparing the two
 * shows whether a call saved by itself. The last test makes saving fail and expects the result to
 * stay in memory while the failure is logged.
 */
#include "game/progress/DataRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "game/data/GameResultData.h"
#include "tests/engine/storage/FaultyFileSystem.h"
#include "tests/game/progress/ProgressTest.h"

using namespace Project;
using namespace std::chrono_literals;

class DataRecorderTest : public ProgressTest {
protected:
    // Refers to the live record, whose entries stand in the order they were first added; the tests
    // index into it on that basis.
    static const std::vector<StageRecordData>& Stages() {
        return DataManager<LocalData>::Data().stageRecords;
    }
    // A whole number of seconds, because the stored date text has no finer part and the tests
    // compare dates for equality after a save.
    const DataRecorder::Clock::time_point monday = DataRecorder::Clock::from_time_t(1700000000);
};

TEST_F(DataRecorderTest, KeepsOneRecordPerStageAndDifficultyWithTheBestScore) {
    DataRecorder::SetResult("Stage_1", 0, 7, monday);
    DataRecorder::SetResult("Stage_1", 1, 0, monday);
    // A repeat with a lower score: the best stays at 7 but the date still moves to the later day.
    DataRecorder::SetResult("Stage_1", 0, 5, monday + 24h);
    // Stage names are matched by exact case, so this opens a third record instead of touching the
    // first.
    DataRecorder::SetResult("stage_1", 0, 1, monday);

    ASSERT_EQ(Stages().size(), 3u);
    EXPECT_EQ(Stages()[0].bestScore, 7);
    EXPECT_EQ(Stages()[0].dateTime, monday + 24h);
    EXPECT_EQ(Stages()[1].difficulty, 1);
    EXPECT_EQ(Stages()[2].stageId, "stage_1");
    EXPECT_TRUE(DataRecorder::GetResult("Stage_1", 1));
    EXPECT_FALSE(DataRecorder::GetResult("Stage_1", 2));
    EXPECT_FALSE(DataRecorder::GetResult("Stage_2", 0));
    // No test line calls Save(), so equality here means SetResult stored its own changes.
    EXPECT_EQ(SavedProgress().ToJson(), DataManager<LocalData>::Data().ToJson());
}

TEST_F(DataRecorderTest, MergesKillsByNameInOrder) {
    DataRecorder::SetEnemyRecords({{EnemyKind::Zenkel, 3}});
    // Zenkel already has a row, so its count becomes 3 + 2 = 5 in place, while Egg is new and goes
    // to the end although it comes first in this call.
    DataRecorder::SetWorldGameResult("Stage_2", 0, 0, monday, {{EnemyKind::Egg, 1}, {EnemyKind::Zenkel, 2}});
    const auto saved = SavedProgress();
    ASSERT_EQ(saved.enemyRecords.size(), 2u);
    EXPECT_EQ(saved.enemyRecords[0].enemyKind, "Zenkel");
    EXPECT_EQ(saved.enemyRecords[0].killCount, 5);
    EXPECT_EQ(saved.enemyRecords[1].enemyKind, "Egg");
    EXPECT_EQ(saved.enemyRecords[1].killCount, 1);
    ASSERT_EQ(saved.stageRecords.size(), 1u);
    EXPECT_EQ(saved.stageRecords[0].dateTime, monday);
}

TEST_F(DataRecorderTest, NewKindsAreRecordedInTheOrderTheyWereFirstKilled) {
    // A battle in which an airship falls first, then zenkels, then an egg.
    GameResultData battle;
    // The second Zenkel raises the existing count to 2 and does not move the entry, which leaves
    // the order Airship, Zenkel, Egg.
    for (EnemyKind kind : {EnemyKind::Airship, EnemyKind::Zenkel, EnemyKind::Egg, EnemyKind::Zenkel}) {
        battle.enemyRecords.Add(kind);
    }
    DataRecorder::SetEnemyRecords(battle.enemyRecords);
    const auto saved = SavedProgress();
    ASSERT_EQ(saved.enemyRecords.size(), 3u);
    EXPECT_EQ(saved.enemyRecords[0].enemyKind, "Airship");
    EXPECT_EQ(saved.enemyRecords[1].enemyKind, "Zenkel");
    EXPECT_EQ(saved.enemyRecords[1].killCount, 2);
    EXPECT_EQ(saved.enemyRecords[2].enemyKind, "Egg");
}

TEST_F(DataRecorderTest, ExerciseBestRisesByOneOnlyFromTheBest) {
    DataManager<LocalData>::Data().player.bestExerciseLevel = 3;
    // Level 1 is below the best of 3, so the best stays, yet the kills are still added and saved.
    DataRecorder::SetExerciseResult(1, {{EnemyKind::Zenkel, 1}});
    EXPECT_EQ(DataRecorder::GetBestExerciseLevel(), 3);
    EXPECT_EQ(SavedProgress().enemyRecords.at(0).killCount, 1);
    // Finishing the current best level opens the next one: 3 becomes 4.
    DataRecorder::SetExerciseResult(3, {});
    EXPECT_EQ(DataRecorder::GetBestExerciseLevel(), 4);
    EXPECT_EQ(SavedProgress().player.bestExerciseLevel, 4);
    // Directly, any level at or above the best adds one, not the level itself.
    DataRecorder::SetBestExerciseLevel(10);
    EXPECT_EQ(DataRecorder::GetBestExerciseLevel(), 5);
}

TEST_F(DataRecorderTest, EndlessBestSavesWhenReachedOrBeaten) {
    DataManager<LocalData>::Data();
    // The load above has already stored defaults, so the key is removed to make sure that what is
    // read next comes from the setter's own save. Level 0 equals the best of 0 and still has to
    // save.
    Engine::KeyValueStore::Shared().Delete("Project.LocalData");
    DataRecorder::SetBestEndlessLevel(0);
    EXPECT_EQ(SavedProgress().player.bestEndlessLevel, 0);
    DataRecorder::SetBestEndlessLevel(6);
    DataRecorder::SetBestEndlessLevel(4);
    EXPECT_EQ(DataRecorder::GetBestEndlessLevel(), 6);
    EXPECT_EQ(SavedProgress().player.bestEndlessLevel, 6);
}

TEST_F(DataRecorderTest, OneTimeEventsAreStoredOnceAndNotSavedByThemselves) {
    DataRecorder::SetExperiencedOneTimeEvnet("Welcome");
    DataRecorder::SetExperiencedOneTimeEvnet("Welcome");
    EXPECT_TRUE(DataRecorder::CheckExperiencedOneTiemEvent("Welcome"));
    EXPECT_FALSE(DataRecorder::CheckExperiencedOneTiemEvent("welcome"));
    EXPECT_EQ(DataManager<LocalData>::Data().player.oneTimeEvents.size(), 1u);
    // The store still holds the defaults from the first load; the event would reach it with the
    // next save of the record.
    EXPECT_TRUE(SavedProgress().player.oneTimeEvents.empty());
}

TEST_F(DataRecorderTest, SequencesLogAFailedSave) {
    // Loads while writing still works, so the defaults are stored now and the single failing save
    // is the one under test.
    DataManager<LocalData>::Data();
    FaultyFileSystem broken(FaultyFileSystem::Call::Sync, EIO);
    Engine::KeyValueStore::Shared().SetFileSystem(broken);
    DataRecorder::SetWorldGameResult("Stage_1", 0, 0, monday, {{EnemyKind::Zenkel, 1}});
    Engine::KeyValueStore::Shared().SetFileSystem(Engine::FileSystem::Posix());
    EXPECT_TRUE(
        folder.Logged(Engine::LogLevel::Error, "SetWorldGameResult: the progress could not be saved"));
    // A failed save does not roll back memory, so the result stays available for the rest of the
    // session.
    EXPECT_TRUE(DataRecorder::GetResult("Stage_1", 0));
}
