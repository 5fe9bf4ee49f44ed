#include "engine/reactive/ReactiveSystem.h"

#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/reactive/TimerScheduler.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

void ReactiveSystem::Install(Application& application) {
    Reset();
    // First in the frame (the runtime installs this system before the window and interface), so
    // whatever the frame's input starts knows its frame.
    application.AddHook(Application::Phase::Input, [] { FrameClock::BeginFrame(); });
    application.AddHook(Application::Phase::FixedStep, [] { SequenceSystem::FixedTick(); });
    application.AddHook(Application::Phase::Sequences, [] {
        TimerScheduler::Tick();
        SequenceSystem::Tick();
    });
    application.AddHook(Application::Phase::Tweens, [] { TweenSystem::Update(); });
    application.AddShutdownHook([] { Reset(); });
}

void ReactiveSystem::Reset() {
    SequenceSystem::Reset();
    TweenSystem::Reset();
    TimerScheduler::Reset();
    FrameClock::Reset();
}

}  // namespace Engine
