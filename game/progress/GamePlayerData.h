#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Project {

// The player's counters and flags inside the saved progress.
class GamePlayerData {
public:
    int bills = 0;
    int bestExerciseLevel = 0;
    bool isSkipExercise = false;
    std::string selectedHero;
    std::vector<std::string> oneTimeEvents;
    int bestEndlessLevel = 0;
    bool stageListMode = false;

    nlohmann::ordered_json ToJson() const;
    // Absent keys keep their defaults; unknown keys are ignored; a wrongly typed value throws.
    static GamePlayerData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Project
