#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Balance {

// One battle the bot plays: which, and what its report said.
struct Game {
    std::string stageId;
    std::string title;
    std::string category;
    int difficulty = 0;
    std::string bot;
    // The report's JSON, or empty with `fault` saying why the run gave none.
    nlohmann::json report;
    std::string fault;
    double seconds = 0.0;
};

// Runs every game as its own headless `zenkel` process, `jobs` at a time, and fills in the reports.
void PlayAll(const std::string& zenkel, std::vector<Game>& games, int jobs, unsigned seed);

}  // namespace Balance
