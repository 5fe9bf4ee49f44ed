#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

int Time::BeginFrame(float realSeconds) {
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    realtimeSinceStartup += realSeconds;
    deltaTime = std::min(realSeconds, maximumDeltaTime) * std::max(timeScale, 0.0f);
    time += deltaTime;
    timeSinceLevelLoad += deltaTime;
    ++frameCount;
    fixedAccumulator += deltaTime;
    int steps = 0;
    // A small tolerance so 5 x 1/60 s of game time yields the expected four steps, not three.
    while (fixedAccumulator + 1e-6f >= fixedDeltaTime) {
        fixedAccumulator -= fixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Time::BeginFixedStep() {
    fixedTime += fixedDeltaTime;
    inFixedStep = true;
}

void Time::EndFixedStep() {
    inFixedStep = false;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    time = fixedTime = unscaledTime = realtimeSinceStartup = timeSinceLevelLoad = 0;
    frameCount = 0;
    inFixedStep = false;
    fixedAccumulator = 0;
}

}  // namespace Engine
