#pragma once

#include <chrono>
#include <string>

#include "game/data/KillCounts.h"

namespace Project {

// The one place that reads and changes the player's progress.
class DataRecorder {
public:
    using Clock = std::chrono::system_clock;
    using Kills = KillCounts;

    static bool CheckExperiencedOneTiemEvent(const std::string& key);
    // Kept in memory until the progress is next saved.
    static void SetExperiencedOneTimeEvnet(const std::string& key);

    static int GetBestExerciseLevel();
    // Not saved here; a level at or above the best raises the best by one.
    static void SetBestExerciseLevel(int level);

    static int GetBestEndlessLevel();
    // Saves when level is at or above the stored best.
    static void SetBestEndlessLevel(int level);

    static bool GetResult(const std::string& stageId, int difficulty);
    // One record per stage and difficulty; keeps the best score. Saves; false when the save failed.
    static bool SetResult(const std::string& stageId, int difficulty, int score, Clock::time_point time);
    // Adds the kills to the records by kind name, appending new kinds in first-kill order. Saves once.
    static bool SetEnemyRecords(const Kills& kills);

    // The result of a won catalogue stage; faults are logged, not returned.
    static void SetWorldGameResult(const std::string& stageId, int difficulty, int score,
                                   Clock::time_point time, const Kills& kills);
    // The result of a won exercise; faults are logged, not returned.
    static void SetExerciseResult(int level, const Kills& kills);
};

}  // namespace Project
