#include "app/Play.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/BattleScriptCommands.h"
#include "app/RunReport.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/Main.h"
#include "game/battle/BattleReport.h"
#include "game/battle/BattleSession.h"
#include "game/battle/GameFactory.h"
#include "game/data/GameVersion.h"
#include "game/progress/EncryptUtils.h"
#include "game/screens/menu/MenuRoutes.h"
#include "game/showcase/DemoController.h"
#include "game/showcase/Showcase.h"

namespace App {

namespace {

// SDL_VIDEODRIVER=offscreen, or no X/Wayland display, means there is nowhere to show a window.
bool HasDisplay() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "offscreen") {
        return false;
    }
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

bool HasScreenshots(const std::optional<Script>& script) {
    if (script) {
        for (const ScriptCommand& command : script->commands()) {
            if (command.kind == ScriptCommand::Kind::Screenshot) {
                return true;
            }
        }
    }
    return false;
}

// The showcase's status line tells whoever reads the report what the taps did.
nlohmann::json ShowcaseSection() {
    auto* canvas = Engine::GameObject::Find("DemoCanvas");
    auto* controller = canvas ? canvas->GetComponent<Project::DemoController>() : nullptr;
    if (!controller || !controller->status) {
        return nullptr;
    }
    return {{"status", controller->status->text}};
}

// Every screenshot asked for must exist at the end; says which did not.
bool ScreenshotsWritten(const Engine::GraphicsSystem& graphics) {
    bool written = true;
    for (const auto& shot : graphics.screenshots()) {
        if (!shot.done) {
            std::fprintf(stderr, "zenkel: screenshot %s was not taken: the run ended at frame %d.\n",
                         shot.file.string().c_str(), Engine::Time::frameCount);
            written = false;
        } else if (!shot.error.empty()) {
            std::fprintf(stderr, "zenkel: screenshot %s failed: %s.\n", shot.file.string().c_str(),
                         shot.error.c_str());
            written = false;
        } else {
            std::printf("zenkel: wrote frame %d to %s.\n",
                        shot.frame > 0 ? shot.frame : Engine::Time::frameCount, shot.file.string().c_str());
        }
    }
    return written;
}

}  // namespace

int Play(Options options) {
    // The script is read whole before anything starts, so a bad line costs nothing.
    const bool battle = !options.battle.empty() || !options.replay.empty();
    // Component types and battle commands are known before the script is checked against them.
    Project::RegisterGameComponents();
    BattleScriptCommands battleCommands(battle);
    std::optional<Script> script;
    if (!options.script.empty()) {
        try {
            script = Script::Load(options.script, &battleCommands);
            if (options.frames > 0) {
                script->RequireWithin(options.frames,
                                      "the run stops after --frames " + std::to_string(options.frames));
            }
        } catch (const ScriptError& error) {
            std::fprintf(stderr, "zenkel: %s\n", error.what());
            return 2;
        }
    }
    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        if (!std::filesystem::is_directory(options.dataDir)) {
            std::fprintf(stderr, "zenkel: --data %s is not a folder the game can use.\n",
                         options.dataDir.c_str());
            return 2;
        }
        Engine::DataFolder::SetPath(options.dataDir);
    }
    if (options.seed) {
        Engine::Random::InitState(*options.seed);
    }
    // One running copy per data folder, so two never write over each other's saves.
    if (Engine::DataFolderLock::Acquire(Engine::DataFolder::Path()) ==
        Engine::DataFolderLock::Result::HeldByAnotherProcess) {
        std::fprintf(stderr, "zenkel: the game is already running with the data folder %s; close it first.\n",
                     Engine::DataFolder::Path().string().c_str());
        return 1;
    }
    // Cipher settings of the wrong length stop the game here, before any record is read.
    Project::EncryptUtils::GetAesManaged();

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
    const bool draw = !headless || !options.screenshot.empty() || HasScreenshots(script);
    if (headless && draw) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    int frames = options.frames;
    // A battle runs until it ends unless told otherwise.
    if (frames <= 0 && headless && !battle) {
        frames = script ? std::max(script->LastFrame(), 1) : 600;
    }

    if (battle) {
        std::printf("%s %s: battle on %s.\n", Project::kGameTitle, Project::GameVersion(),
                    options.replay.empty() ? options.battle.c_str() : options.replay.c_str());
    } else if (options.demo) {
        std::printf("%s %s: engine showcase.\n", Project::kGameTitle, Project::GameVersion());
    } else {
        std::printf("%s %s.\n", Project::kGameTitle, Project::GameVersion());
    }

    Engine::Application app(headless ? Engine::RunMode::Headless : Engine::RunMode::Windowed);
    Engine::EngineOptions engine;
    engine.graphics = draw;
    if (options.windowWidth > 0) {
        engine.graphicsOptions.window.width = options.windowWidth;
        engine.graphicsOptions.window.height = options.windowHeight;
        // Without a window nothing else sets the screen's size.
        Engine::Screen::width = options.windowWidth;
        Engine::Screen::height = options.windowHeight;
    }
    if (!options.screenshot.empty()) {
        engine.graphicsOptions.screenshotFile = options.screenshot;
        engine.graphicsOptions.screenshotFrame = frames;
    }
    std::optional<ScriptPlayer> player;
    if (script) {
        player.emplace(*script, &battleCommands);
        engine.inputFeed = [&player] { player->FeedInput(); };
    }
    Engine::GraphicsSystem* graphics = Engine::EngineRuntime::Install(app, engine);
    if (draw && !graphics) {
        if (HasScreenshots(script)) {
            std::fputs(
                "zenkel: the script takes screenshots but no window or OpenGL context could be made.\n",
                stderr);
            return 1;
        }
        std::puts("zenkel: no window or OpenGL context could be made; running without pictures.");
    }
    if (graphics && script) {
        for (const ScriptCommand& command : script->commands()) {
            if (command.kind == ScriptCommand::Kind::Screenshot) {
                graphics->RequestScreenshot(command.text, command.frame);
            }
        }
    }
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
    } else if (options.demo) {
        Project::BuildShowcase();
    } else {
        // The menus reach the battle and the screens built apart from them through these seams.
        Project::GameFactory::Install();
        Project::MenuRoutes::Install();
        Project::Main::Create();
    }

    int code = app.Run(frames);
    if (battle) {
        std::printf("zenkel: battle report %s\n", Project::BattleSession::Report().dump().c_str());
        std::string error;
        if (!Project::BattleSession::Finish(error)) {
            std::fprintf(stderr, "zenkel: %s\n", error.c_str());
            code = code == 0 ? 1 : code;
        }
    }
    std::printf("zenkel: ran %d frames (%.2f s of game time) %s.\n", Engine::Time::frameCount,
                Engine::Time::time, headless ? "headless" : "in a window");
    if (graphics && !ScreenshotsWritten(*graphics)) {
        code = code == 0 ? 1 : code;
    }
    if (!options.report.empty()) {
        RunReport report;
        // Null while no battle is on, whichever way the battle was started.
        report.AddSection("battle", [battle] {
            return nlohmann::json(battle ? Project::BattleSession::Report()
                                         : Project::BattleReport::Current());
        });
        if (options.demo) {
            report.AddSection("showcase", &ShowcaseSection);
        }
        std::string error;
        if (report.Write(options.report, error)) {
            std::printf("zenkel: wrote the report to %s.\n", options.report.c_str());
        } else {
            std::fprintf(stderr, "zenkel: %s.\n", error.c_str());
            code = code == 0 ? 1 : code;
        }
    }
    return code;
}

}  // namespace App
