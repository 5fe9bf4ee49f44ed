/*
 * Plays the games as child processes and gathers what each one printed. PlayAll keeps up to `jobs`
 * children running, waits for whichever ends first and fills that game's entry from its output
 * file. Launch starts one child, and ReadReport looks for the report line in its output. Output
 * files and save folders are named by the game's index in a temporary folder that is deleted at
 * the end.
 */
#include "tools/balance/BalanceRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

extern char** environ;

namespace Balance {

namespace {
struct Running {
    // An index into the games list, which also names the output file.
    size_t game = 0;
    std::string output;
    std::chrono::steady_clock::time_point start;
};

constexpr const char* reportPrefix = "zenkel: battle report ";
// A game that neither wins nor loses by then is stuck (at speed 5 it is over 80 minutes of play).
constexpr int frameCap = 60000;

// Each game keeps its saves in its own folder: one running copy per data folder.
pid_t Launch(const std::string& zenkel, const Game& game, unsigned seed, const std::string& output,
             const std::string& data) {
    const std::vector<std::string> args{zenkel,         "--headless",
                                        "--data",       data,
                                        "--battle",     game.stageId,
                                        "--difficulty", std::to_string(game.difficulty),
                                        "--autoplay",   game.bot,
                                        "--seed",       std::to_string(seed),
                                        "--frames",     std::to_string(frameCap)};
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        // The pointers lead into `args`, which must stay unchanged until posix_spawn has returned.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must follow the open above: stderr is copied from stdout, which by then is the output file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // Reports failure by its return value, and takes a path without searching PATH.
    if (posix_spawn(&pid, zenkel.c_str(), &files, nullptr, argv.data(), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

void ReadReport(Game& game, const std::string& output, int status) {
    std::ifstream file(output);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(reportPrefix, 0) == 0) {
            // Parses without exceptions: bad JSON gives a discarded value, which is replaced by
            // null so that is_object is false for it.
            game.report =
                nlohmann::json::parse(line.substr(std::string(reportPrefix).size()), nullptr, false);
            if (game.report.is_discarded()) {
                game.report = nlohmann::json();
                game.fault = "unreadable report";
            }
            return;
        }
        // Remembers the latest line, so a run that stopped early can show its last words. It may
        // stay set even when a report follows; `report` tells whether there is one.
        game.fault = line;
    }
    game.fault = "no report (exit status " + std::to_string(WEXITSTATUS(status)) + "): " + game.fault;
}
}  // namespace

// Needs `jobs` of at least 1, or no game would ever start. Results go into `games` in place, so
// its order stays as given whatever order the children end in.
void PlayAll(const std::string& zenkel, std::vector<Game>& games, int jobs, unsigned seed) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zenkel-balance-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::map<pid_t, Running> running;
    size_t next = 0;
    size_t done = 0;
    while (done < games.size()) {
        while (next < games.size() && static_cast<int>(running.size()) < jobs) {
            const std::string output = (folder / (std::to_string(next) + ".txt")).string();
            const std::string data = (folder / std::to_string(next)).string();
            const pid_t pid = Launch(zenkel, games[next], seed, output, data);
            if (pid < 0) {
                games[next].fault = "could not start " + zenkel;
                // A game that could not start counts as done, since no child will ever be waited
                // for.
                ++done;
            } else {
                running[pid] = {next, output, std::chrono::steady_clock::now()};
            }
            ++next;
        }
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        auto found = running.find(pid);
        // waitpid returns -1 when no child is left, as when the last launches failed. No entry
        // matches, and the outer loop checks again whether all are done.
        if (found == running.end()) {
            continue;
        }
        Game& game = games[found->second.game];
        game.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - found->second.start).count();
        ReadReport(game, found->second.output, status);
        ++done;
        std::cerr << "[" << done << "/" << games.size() << "] " << game.stageId << " d" << game.difficulty
                  << " " << game.bot << ": "
                  << (game.report.is_object() ? game.report.value("result", "?") : game.fault) << "\n";
        running.erase(found);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace Balance
