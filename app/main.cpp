/*
 * Reads the command line, then prints the help, checks the assets, or plays a battle or the
 * showcase. Play first settles whether to open a window, whether to draw and how many frames to
 * run, because the engine is set up from those answers. Only then does it install the engine,
 * register the game's components, build the content and run the loop. The exit code is 2 for a bad
 * command line or a battle that cannot start, and 1 for asset problems, a battle that fails to
 * finish or an exception.
 */
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "game/GameComponents.h"
#include "game/GameVersion.h"
#include "game/battle/BattleSession.h"
#include "game/showcase/Showcase.h"
#include "game/validation/AssetValidation.h"

namespace {

// SDL_VIDEODRIVER=offscreen, or no X/Wayland display, means there is nowhere to show a window.
bool HasDisplay() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "offscreen") {
        return false;
    }
    // Only the presence of either variable counts; what it names is not tried here.
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

// Lists the problems one to a line before the verdict, so a single pass shows them all. The result
// is the program's exit code.
int ValidateAssets() {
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

// Takes the options by value because it may fill in a screenshot path of its own.
int Play(App::Options options) {
    // A replay plays headless: what it must show is the state it ends in.
    bool headless = options.headless || !options.replay.empty();
    if (!headless && !HasDisplay()) {
        std::puts("zenkel: no display found, running headless instead.");
        headless = true;
        // Without a display the player still gets to see what ran.
        if (options.screenshot.empty()) {
            options.screenshot = (Engine::DataFolder::Path() / "zenkel-headless.png").string();
        }
    }
    // Headless runs draw only when a picture is wanted, on SDL's offscreen driver.
    const bool draw = !headless || !options.screenshot.empty();
    if (headless && draw) {
        // SDL reads this variable when its video part starts, so it has to be set before the
        // engine is installed. The 1 replaces a value that is already there.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    const bool battle = !options.battle.empty() || !options.replay.empty();
    // A battle runs until it ends unless told otherwise.
    const int frames = options.frames > 0 ? options.frames : (headless && !battle ? 600 : 0);

    if (battle) {
        std::printf("%s %s: battle on %s.\n", Project::kGameTitle, Project::GameVersion(),
                    options.replay.empty() ? options.battle.c_str() : options.replay.c_str());
    } else if (options.demo) {
        std::printf("%s %s: engine showcase.\n", Project::kGameTitle, Project::GameVersion());
    } else {
        std::printf(
            "%s %s: the menus and battles are still being built; this build plays the engine "
            "showcase (3D scene, interface, sound and physics systems).\n",
            Project::kGameTitle, Project::GameVersion());
    }

    Engine::Application app(headless ? Engine::RunMode::Headless : Engine::RunMode::Windowed);
    Engine::EngineOptions engine;
    engine.graphics = draw;
    if (!options.screenshot.empty()) {
        engine.graphicsOptions.screenshotFile = options.screenshot;
        engine.graphicsOptions.screenshotFrame = frames;
    }
    // The result can be null even when drawing was asked for. The run then goes on, and the null
    // keeps the closing message about a written picture from appearing.
    Engine::GraphicsSystem* graphics = Engine::EngineRuntime::Install(app, engine);
    if (draw && !graphics) {
        std::puts("zenkel: no window or OpenGL context could be made; running without pictures.");
    }
    // Comes before the battle or showcase is built, so the game's component types are known by
    // then.
    Project::RegisterGameComponents();
    if (battle) {
        std::string error;
        if (!Project::BattleSession::Start(
                app,
                {options.battle, options.difficulty, options.seed, options.autoWaves, options.record,
                 options.replay, options.autoplay},
                error)) {
            std::fprintf(stderr, "zenkel: %s\n", error.c_str());
            return 2;
        }
    } else {
        Project::BuildShowcase();
    }

    const int code = app.Run(frames);
    if (battle) {
        // Printed before Finish, so the report still comes out when Finish fails and the exit code
        // becomes 1.
        std::printf("zenkel: battle report %s\n", Project::BattleSession::Report().dump().c_str());
        std::string error;
        if (!Project::BattleSession::Finish(error)) {
            std::fprintf(stderr, "zenkel: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("zenkel: ran %d frames (%.2f s of game time) %s.\n", Engine::Time::frameCount,
                Engine::Time::time, headless ? "headless" : "in a window");
    if (graphics && !options.screenshot.empty()) {
        std::printf("zenkel: wrote frame %d to %s.\n", frames, options.screenshot.c_str());
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // The program name is skipped. An empty result means the parser has put the fault in `error`.
    auto options = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "zenkel: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(App::HelpText().c_str(), stdout);
        return 0;
    }
    // Done ahead of both branches below, so validation and play work from the same chosen folder.
    if (!options->assetsDir.empty()) {
        Engine::Resources::SetRoot(options->assetsDir);
    }
    try {
        return options->validateAssets ? ValidateAssets() : Play(*options);
    } catch (const std::exception& fault) {
        // Data and template faults carry the message an author needs.
        std::fprintf(stderr, "zenkel: %s\n", fault.what());
        return 1;
    }
}
