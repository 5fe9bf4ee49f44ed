#pragma once

#include <memory>
#include <string>

namespace Engine {
class Application;
}

namespace Project {

class GameContext;

// A battle started from the command line, without menus.
class HeadlessBattle {
public:
    struct Options {
        // A catalogue stage id, "exercise-N" or "experiment-N".
        std::string stageId;
        int difficulty = 0;
        // Start each wave as soon as its interval begins.
        bool autoWaves = false;
    };

    // The stage's context, or null with `error` saying why.
    static std::shared_ptr<GameContext> FindStage(const std::string& stageId, std::string& error);
    // Starts the battle through the battle factory and ends `app` when the battle is won or lost.
    // False with `error` for an unknown stage or difficulty, or a battle that cannot be built.
    static bool Start(Engine::Application& app, const Options& options, std::string& error);
};

}  // namespace Project
