// Plays every catalogue stage at every difficulty with both bots, one headless game per process, and
// writes the balance table and its chart.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "game/data/EnumText.h"
#include "game/data/StageCategory.h"
#include "game/stages/GameContext.h"
#include "tools/balance/BalanceChart.h"
#include "tools/balance/BalanceRun.h"
#include "tools/balance/BalanceTable.h"

namespace {
constexpr const char* usage =
    "usage: balance [--zenkel PATH] [--out DIR] [--jobs N] [--seed N] [--made-by TEXT] [--stages ID,ID,...]\n"
    "  plays every catalogue stage at difficulties 0 to 2 with the careful and the strong bot and writes\n"
    "  DIR/balance.md and DIR/balance.png (DIR defaults to docs)\n";

// Empty pieces are dropped, so "a,,b," gives just a and b, and an empty text gives no parts. The
// last piece sets end to text.size() and so start to one past it, which is what ends the loop.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}
}  // namespace

int main(int argc, char** argv) {
    // The default path is built from argv[0]: a tool started as build/tools/balance/balance looks
    // for build/tools/balance/../../app/zenkel, which is build/app/zenkel.
    std::string zenkel = (std::filesystem::path(argv[0]).parent_path() / "../../app/zenkel").string();
    std::string out = "docs";
    std::string madeBy = "an unnamed build";
    std::vector<std::string> only;
    // hardware_concurrency may return 0 when the count is unknown, so at least one process is
    // kept.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options come in pairs of name and value. A name in last place has no value, so it ends
        // with the usage text before the name itself is looked at.
        if (i + 1 >= argc) {
            std::cerr << usage;
            return 2;
        }
        const std::string value = argv[++i];
        try {
            if (arg == "--zenkel") {
                zenkel = value;
            } else if (arg == "--out") {
                out = value;
            } else if (arg == "--jobs") {
                // Zero and negative counts become 1.
                jobs = std::max(1, std::stoi(value));
            } else if (arg == "--seed") {
                seed = static_cast<unsigned>(std::stoul(value));
            } else if (arg == "--made-by") {
                madeBy = value;
            } else if (arg == "--stages") {
                only = Split(value);
            } else {
                std::cerr << "unknown option '" << arg << "'\n" << usage;
                return 2;
            }
        } catch (const std::exception&) {
            // stoi and stoul throw for text such as "four" and for numbers out of range, and both
            // cases end here.
            std::cerr << arg << " needs a number, not '" << value << "'\n";
            return 2;
        }
    }
    if (!std::filesystem::exists(zenkel)) {
        std::cerr << "balance: no game at " << zenkel << " (build it, or point --zenkel at it)\n";
        return 2;
    }

    std::vector<Balance::Game> games;
    std::vector<std::string> stages;
    for (const auto& context : Project::GameContext::GetList()) {
        // An empty list means every stage. An id that matches no stage is passed over, and if none
        // match, the check for an empty game list below ends the run.
        if (!only.empty() && std::find(only.begin(), only.end(), context->stageId) == only.end()) {
            continue;
        }
        stages.push_back(context->stageId);
        // Each stage adds six games, three difficulties times two bots, with the bot changing
        // fastest. Ten stages make 60 games.
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            for (const char* bot : {"careful", "strong"}) {
                games.push_back({context->stageId,
                                 context->title,
                                 Project::EnumToString(context->category),
                                 difficulty,
                                 bot,
                                 {},
                                 {},
                                 0.0});
            }
        }
    }
    if (games.empty()) {
        std::cerr << "balance: no catalogue stage to play\n";
        return 2;
    }
    std::cerr << "balance: " << games.size() << " games on " << jobs << " processes\n";
    Balance::PlayAll(zenkel, games, jobs, seed);

    // The folder has to be there before the chart and the table, because opening an ofstream does
    // not create directories.
    std::filesystem::create_directories(out);
    const std::string chart = "balance.png";
    std::string error;
    // The chart comes first, so a drawing error ends the run before the table that names the chart
    // is written.
    if (!Balance::DrawChart(games, stages, (std::filesystem::path(out) / chart).string(), error)) {
        std::cerr << "balance: " << error << "\n";
        return 1;
    }
    std::ofstream table(std::filesystem::path(out) / "balance.md");
    // The table gets the bare file name of the chart, since both lie in the same folder. With the
    // defaults the build text reads "an unnamed build, seed 1".
    table << Balance::Table(games, madeBy + ", seed " + std::to_string(seed), chart);
    // A stream that could not be opened stays in its failed state through the write, so this test
    // catches that too.
    if (!table) {
        std::cerr << "balance: cannot write " << out << "/balance.md\n";
        return 1;
    }
    std::cerr << "balance: wrote " << out << "/balance.md and " << out << "/" << chart << "\n";
    return 0;
}
