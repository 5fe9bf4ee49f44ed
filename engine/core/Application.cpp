/*
 * Drives the frame loop: each frame moves the clock, then alternates between the current
 * FrameWorld's callbacks and the hooks of each phase. The constructor makes the object the current
 * application and picks the virtual or real clock; Run repeats frames until Quit flags that
 * current application. The destructor runs the shutdown hooks before it clears the world.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/FrameWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
Application* current = nullptr;
// Kept outside the object, so isQuitting() stays true after the application is gone, until another
// is constructed.
bool quitCalled = false;
}  // namespace

Application::Application(RunMode mode) : runMode(mode) {
    current = this;
    quitCalled = false;
    Time::Reset();
    if (mode == RunMode::Headless) {
        Clock::UseVirtual(std::chrono::system_clock::now());
    } else {
        Clock::UseReal();
    }
#ifdef ZENKEL_RELEASE
    Log::SetEnabled(false);
#endif
}

Application::~Application() {
    // Set before the hooks, so they and the world's Clear already see isQuitting() as true.
    quitCalled = true;
    for (auto it = shutdownHooks.rbegin(); it != shutdownHooks.rend(); ++it) {
        (*it)();
    }
    FrameWorld::Current().Clear();
    // A newer application may have taken the place; it stays registered then.
    if (current == this) {
        current = nullptr;
    }
    Clock::UseReal();
}

Application* Application::Instance() {
    return current;
}

void Application::AddHook(Phase phase, std::function<void()> hook) {
    hooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void Application::AddShutdownHook(std::function<void()> hook) {
    shutdownHooks.push_back(std::move(hook));
}

void Application::RunHooks(Phase phase) {
    auto& list = hooks[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]();
    }
}

void Application::RunFrame(float realSeconds) {
    const float frameSeconds = isHeadless() ? headlessFrameSeconds : realSeconds;
    // Comes before the Input hooks, so headless input already reads the new frame's wall clock.
    Clock::Advance(std::chrono::duration<double>(isHeadless() ? frameSeconds : 0.0));
    RunHooks(Phase::Input);
    const int fixedSteps = Time::BeginFrame(frameSeconds);
    // Runs as many fixed steps as BeginFrame returned; with 0 the frame goes straight on to
    // Update.
    for (int i = 0; i < fixedSteps; ++i) {
        Time::BeginFixedStep();
        FrameWorld::Current().FixedUpdate();
        RunHooks(Phase::FixedStep);
        Time::EndFixedStep();
    }
    FrameWorld::Current().Update();
    RunHooks(Phase::Update);
    RunHooks(Phase::Sequences);
    RunHooks(Phase::Tweens);
    FrameWorld::Current().LateUpdate();
    RunHooks(Phase::LateUpdate);
    RunHooks(Phase::Render);
    FrameWorld::Current().FlushDestroyed();
    RunHooks(Phase::EndOfFrame);
}

int Application::Run(int maxFrames) {
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    // The quit flag is tested between frames, so a frame in which Quit is called still runs to its
    // end.
    for (int frame = 0; !quitting && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        if (isHeadless()) {
            RunFrame();
            continue;
        }
        auto now = Steady::now();
        // Measured from one frame start to the next, so the sleep below is included.
        float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        RunFrame(elapsed);
        if (targetFrameRate > 0) {
            // The deadline counts from the frame's start: at 60 frames a second, 10 ms of work
            // leaves about 6.7 ms of sleep, and a late frame does not sleep.
            auto frameEnd = now + std::chrono::duration<double>(1.0 / targetFrameRate);
            std::this_thread::sleep_until(frameEnd);
        }
    }
    return exitCode;
}

void Application::Quit(int code) {
    quitCalled = true;
    if (current) {
        current->quitting = true;
        current->exitCode = code;
    }
}

std::string Application::version() {
    return ZENKEL_VERSION;
}

std::string Application::platform() {
    return SDL_GetPlatform();
}

bool Application::isDebugBuild() {
#ifdef ZENKEL_RELEASE
    return false;
#else
    return true;
#endif
}

bool Application::isQuitting() {
    return quitCalled;
}

}  // namespace Engine
