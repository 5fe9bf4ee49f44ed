#pragma once

#include <string>
#include <vector>

#include "tools/balance/BalanceRun.h"

namespace Balance {

// docs/balance.md: one row per game, then wins and lives per bot and difficulty.
std::string Table(const std::vector<Game>& games, const std::string& madeBy, const std::string& chartName);
// Lives left, or 0 for a loss or a game without a report (what the chart draws).
int LivesLeft(const Game& game);
bool Won(const Game& game);

}  // namespace Balance
