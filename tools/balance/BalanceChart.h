#pragma once

#include <string>
#include <vector>

#include "tools/balance/BalanceRun.h"

namespace Balance {

// Lives left by stage and difficulty, careful bot above, strong below, as a PNG. False with `error`
// when it cannot be written.
bool DrawChart(const std::vector<Game>& games, const std::vector<std::string>& stageOrder,
               const std::string& file, std::string& error);

}  // namespace Balance
