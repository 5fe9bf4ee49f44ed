#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class RunMode {
    Windowed,  // real clocks
    Headless,  // virtual clocks: every frame lasts exactly 1/60 s, wall clock included
};

// The frame loop: input -> fixed steps -> Update -> sequences -> tweens -> LateUpdate -> render ->
// destroy what was marked. Engine systems plug into the phases with hooks.
class Application {
public:
    enum class Phase { Input, FixedStep, Update, Sequences, Tweens, LateUpdate, Render, EndOfFrame, Count };
    static constexpr float headlessFrameSeconds = 1.0f / 60.0f;

    explicit Application(RunMode mode);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application, or null.
    static Application* Instance();

    // Hooks run in the order they were added, after the scene's own callbacks of that phase.
    void AddHook(Phase phase, std::function<void()> hook);
    // Called once when quitting, newest first, before the scene is cleared.
    void AddShutdownHook(std::function<void()> hook);

    // Runs one frame that lasted `realSeconds` (ignored headless).
    void RunFrame(float realSeconds = headlessFrameSeconds);
    // Runs until Quit, or `maxFrames` frames when positive. Returns the exit code.
    int Run(int maxFrames = 0);

    static void Quit(int exitCode = 0);
    bool quitRequested() const { return quitting; }
    RunMode mode() const { return runMode; }
    bool isHeadless() const { return runMode == RunMode::Headless; }

    static inline int targetFrameRate = 60;
    static std::string version();
    static std::string platform();
    static bool isDebugBuild();
    // True once Quit has been called (singletons use it to refuse new instances).
    static bool isQuitting();

private:
    void RunHooks(Phase phase);

    RunMode runMode;
    std::vector<std::function<void()>> hooks[static_cast<int>(Phase::Count)];
    std::vector<std::function<void()>> shutdownHooks;
    bool quitting = false;
    int exitCode = 0;
};

}  // namespace Engine
