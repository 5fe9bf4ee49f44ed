#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Play.h"
#include "engine/resources/Resources.h"
#include "game/GameComponents.h"
#include "game/validation/AssetValidation.h"

namespace {

int ValidateAssets() {
    Project::RegisterTemplateComponents();
    const Project::ValidationReport report = Project::ValidateAllAssets();
    for (const auto& problem : report.Problems()) {
        std::printf("%s\n", problem.c_str());
    }
    if (report.Ok()) {
        std::printf("zenkel: every asset under %s checks out.\n", Engine::Resources::Root().string().c_str());
        return 0;
    }
    std::printf("zenkel: %zu asset problem(s) found.\n", report.Problems().size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "zenkel: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(App::HelpText().c_str(), stdout);
        return 0;
    }
    if (!options->assetsDir.empty()) {
        Engine::Resources::SetRoot(options->assetsDir);
    }
    try {
        return options->validateAssets ? ValidateAssets() : App::Play(*options);
    } catch (const std::exception& fault) {
        // Data and template faults carry the message an author needs.
        std::fprintf(stderr, "zenkel: %s\n", fault.what());
        return 1;
    }
}
