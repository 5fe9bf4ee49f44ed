/*
 * Turns the played games into a Markdown page: an introduction with the chart, a summary per bot
 * and difficulty, then one row per game in the order given. Won and LivesLeft decide what counts
 * as a win, for this page and for the chart. A game whose report is not a JSON object counts as
 * played but not won.
 */
#include "tools/balance/BalanceTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace Balance {

namespace {
const char* DifficultyName(int difficulty) {
    static const char* names[] = {"normal", "hard", "extreme"};
    return difficulty >= 0 && difficulty < 3 ? names[difficulty] : "?";
}

// The three families the bot put most coins into, with their share.
std::string Relied(const nlohmann::json& spent) {
    if (!spent.is_object() || spent.empty()) {
        return "-";
    }
    std::vector<std::pair<int, std::string>> families;
    int total = 0;
    for (auto it = spent.begin(); it != spent.end(); ++it) {
        // Coins come first in the pair for sorting; a value that is not a number makes get throw.
        families.emplace_back(it.value().get<int>(), it.key());
        total += it.value().get<int>();
    }
    std::sort(families.begin(), families.end(), [](const auto& a, const auto& b) {
        // Most coins first, and by name among equals, so the same report gives the same text.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::string text;
    for (size_t i = 0; i < families.size() && i < 3; ++i) {
        text += (i ? ", " : "") + families[i].second + " " +
                std::to_string(100 * families[i].first / std::max(total, 1)) + "%";
    }
    return text;
}
}  // namespace

bool Won(const Game& game) {
    // The is_object test must come first, because value() throws on anything but an object.
    return game.report.is_object() && game.report.value("result", "") == "win";
}

// A loss gives 0 whatever lives its report names, so sums over all games count wins only.
int LivesLeft(const Game& game) {
    return Won(game) ? game.report.value("lives", 0) : 0;
}

std::string Table(const std::vector<Game>& games, const std::string& madeBy, const std::string& chartName) {
    std::ostringstream out;
    out << "# Balance\n\n"
        << "Every catalogue stage at every difficulty, played headless by the bot (`--autoplay careful` and\n"
        << "`--autoplay strong`), one process per core, made by `bash tools/balance/run`.\n\n"
        << "Made by " << madeBy << ".\n\n"
        << "![Lives left by stage and difficulty](" << chartName << ")\n\n"
        << "The chart: careful bot above, strong bot below; per stage, normal (green), hard (orange) and\n"
        << "extreme (red) lives left; a cross under the line marks a loss.\n\n";

    // Wins and mean lives left per bot and difficulty.
    out << "| Bot | Difficulty | Won | Mean lives left (wins) | Mean waves reached "
           "|\n|---|---|---|---|---|\n";
    for (const std::string bot : {"careful", "strong"}) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            int played = 0, won = 0, lives = 0, waves = 0;
            for (const Game& game : games) {
                if (game.bot != bot || game.difficulty != difficulty) {
                    continue;
                }
                // Counts games without a report as well, so they lower the mean waves reached by
                // adding zero.
                ++played;
                won += Won(game) ? 1 : 0;
                lives += LivesLeft(game);
                waves += game.report.is_object() ? game.report.value("wavesCleared", 0) : 0;
            }
            char line[200];
            std::snprintf(line, sizeof line, "| %s | %s | %d of %d | %.1f | %.1f |\n", bot.c_str(),
                          DifficultyName(difficulty), won, played,
                          won ? static_cast<double>(lives) / won : 0.0,
                          played ? static_cast<double>(waves) / played : 0.0);
            out << line;
        }
    }

    out << "\n| Stage | Category | Difficulty | Bot | Result | Lives left | Waves reached | Coins left | "
           "Units relied on "
           "(share of coins) | Wall s |\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Game& game : games) {
        out << "| " << game.stageId << " | " << game.category << " | " << DifficultyName(game.difficulty)
            << " | " << game.bot << " | ";
        if (!game.report.is_object()) {
            // Fills the result cell and leaves five empty ones, so the row keeps the ten columns
            // of the header.
            out << "no report: " << game.fault << " | | | | | |\n";
            continue;
        }
        const auto& report = game.report;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", game.seconds);
        out << report.value("result", "?") << " | " << report.value("lives", 0) << " | "
            << report.value("wavesCleared", 0) << " of " << report.value("totalWaves", 0) << " | "
            << report.value("coins", 0) << " | " << Relied(report.value("unitsRelied", nlohmann::json()))
            << " | " << seconds << " |\n";
    }
    return out.str();
}

}  // namespace Balance
