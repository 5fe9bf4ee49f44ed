/*
 * Reads and updates the player's progress in the single LocalData record held by DataManager.
 * Changes are made in place on that record, and some setters also save it while others leave that
 * to the caller. The two result methods called at the end of a game combine these setters and log
 * failures instead of passing them on.
 */
#include "game/progress/DataRecorder.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "game/progress/DataManager.h"
#include "game/progress/LocalData.h"

namespace Project {
namespace {

LocalData& Progress() {
    return DataManager<LocalData>::Data();
}

// Handles both ways a save can fail, a false result and a std::exception, so neither reaches the
// caller.
void Logged(const char* operation, const std::function<bool()>& steps) {
    try {
        if (!steps()) {
            Engine::Log::Error(std::string(operation) + ": the progress could not be saved");
        }
    } catch (const std::exception& fault) {
        Engine::Log::Error(std::string(operation) + ": " + fault.what());
    }
}

}  // namespace

bool DataRecorder::CheckExperiencedOneTiemEvent(const std::string& key) {
    const auto& events = Progress().player.oneTimeEvents;
    return std::find(events.begin(), events.end(), key) != events.end();
}

void DataRecorder::SetExperiencedOneTimeEvnet(const std::string& key) {
    // A key is stored once however often it is set. Nothing is saved here; the change waits in
    // memory for the next Save.
    if (!CheckExperiencedOneTiemEvent(key)) {
        Progress().player.oneTimeEvents.push_back(key);
    }
}

int DataRecorder::GetBestExerciseLevel() {
    return Progress().player.bestExerciseLevel;
}

// Does not save by itself; SetExerciseResult relies on SetEnemyRecords for that.
void DataRecorder::SetBestExerciseLevel(int level) {
    int& best = Progress().player.bestExerciseLevel;
    if (level >= best) {
        best += 1;
    }
}

int DataRecorder::GetBestEndlessLevel() {
    return Progress().player.bestEndlessLevel;
}

void DataRecorder::SetBestEndlessLevel(int level) {
    int& best = Progress().player.bestEndlessLevel;
    // An equal level also passes and saves again.
    if (level >= best) {
        best = level;
        DataManager<LocalData>::Save();
    }
}

bool DataRecorder::GetResult(const std::string& stageId, int difficulty) {
    const auto& records = Progress().stageRecords;
    return std::any_of(records.begin(), records.end(), [&](const StageRecordData& record) {
        return record.stageId == stageId && record.difficulty == difficulty;
    });
}

bool DataRecorder::SetResult(const std::string& stageId, int difficulty, int score, Clock::time_point time) {
    auto& records = Progress().stageRecords;
    auto it = std::find_if(records.begin(), records.end(), [&](const StageRecordData& record) {
        return record.stageId == stageId && record.difficulty == difficulty;
    });
    if (it == records.end()) {
        StageRecordData record;
        record.stageId = stageId;
        record.difficulty = difficulty;
        // insert returns the new element's position, so the lines below treat new and found
        // records alike.
        it = records.insert(records.end(), record);
    }
    it->dateTime = time;
    // The time is replaced on every result but the score only rises: a best of 500 followed by 300
    // stays 500 with the newer time.
    it->bestScore = std::max(it->bestScore, score);
    return DataManager<LocalData>::Save();
}

bool DataRecorder::SetEnemyRecords(const Kills& kills) {
    auto& records = Progress().enemyRecords;
    for (const auto& [kind, count] : kills) {
        // Records are matched by the kind's name, so renaming a kind would start a new count
        // beside the old one.
        const std::string name = EnumToString(kind);
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const EnemyRecordData& record) { return record.enemyKind == name; });
        if (it == records.end()) {
            it = records.insert(records.end(), EnemyRecordData{name, 0});
        }
        it->killCount += count;
    }
    // Runs even when kills is empty, which is how a changed exercise level still gets stored.
    return DataManager<LocalData>::Save();
}

void DataRecorder::SetWorldGameResult(const std::string& stageId, int difficulty, int score,
                                      Clock::time_point time, const Kills& kills) {
    Logged("SetWorldGameResult", [&] {
        const bool stage = SetResult(stageId, difficulty, score, time);
        // The kills are recorded first in this test, so a failed stage save does not skip them;
        // either failure gets logged.
        return SetEnemyRecords(kills) && stage;
    });
}

void DataRecorder::SetExerciseResult(int level, const Kills& kills) {
    Logged("SetExerciseResult", [&] {
        SetBestExerciseLevel(level + 1);
        return SetEnemyRecords(kills);
    });
}

}  // namespace Project
