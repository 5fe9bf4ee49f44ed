// Converts terrains between their text form and the PNG the game reads.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/resources/Image.h"
#include "game/terrain/TerrainFolder.h"
#include "game/terrain/TerrainTextMap.h"

namespace {

constexpr const char* kUsage =
    "usage: terrain to-png MAP.txt OUT.png    text map to image\n"
    "       terrain to-text IMAGE.png OUT.txt text form of an image\n"
    "       terrain build FOLDER              write <name>.png for every <name>.txt\n"
    "       terrain check FOLDER              fail unless every text map and image agree\n";

// Turns a list of problems into an exit code: each is printed on its own line, and only an empty
// list gives 0.
int Report(const std::vector<std::string>& problems) {
    for (const auto& p : problems) {
        std::cerr << p << '\n';
    }
    return problems.empty() ? 0 : 1;
}

int ToPng(const std::string& in, const std::string& out) {
    std::ifstream file(in, std::ios::binary);
    // Checked separately so that an unreadable file is reported as such instead of being parsed as
    // an empty map.
    if (!file) {
        std::cerr << "cannot read " << in << '\n';
        return 1;
    }
    std::ostringstream text;
    // Copies the whole file in one go; binary mode keeps its line endings as they are.
    text << file.rdbuf();
    std::string error;
    if (!Project::TerrainTextMap::Parse(text.str()).SavePng(out, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}

int ToText(const std::string& in, const std::string& out) {
    std::string error;
    auto image = Engine::Image::LoadPng(in, &error);
    if (!image) {
        std::cerr << in << ": " << error << '\n';
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << Project::TerrainTextMap::Format(*image);
    // One test covers both steps, because a stream that failed to open stays failed through the
    // write.
    if (!file) {
        std::cerr << "cannot write " << out << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program name, so args[0] is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // The argument count must match exactly; a known command with too few or too many
        // arguments falls through to the usage text.
        if (args.size() == 3 && args[0] == "to-png") {
            return ToPng(args[1], args[2]);
        }
        if (args.size() == 3 && args[0] == "to-text") {
            return ToText(args[1], args[2]);
        }
        if (args.size() == 2 && args[0] == "build") {
            return Report(Project::TerrainFolder::Build(args[1]));
        }
        if (args.size() == 2 && args[0] == "check") {
            return Report(Project::TerrainFolder::Check(args[1]));
        }
    } catch (const Engine::Error& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    std::cerr << kUsage;
    // 2 marks a wrong call, so scripts can tell it from 1, a job that ran and failed.
    return 2;
}
