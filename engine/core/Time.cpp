/*
 * Turns the real length of a frame into scaled game time and a count of fixed steps. BeginFrame
 * moves the frame clocks and keeps the time too short for a whole step in fixedAccumulator for
 * later frames. BeginFixedStep moves only the fixed clock, so that clock keeps up only if the
 * caller runs as many steps as BeginFrame returned.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

int Time::BeginFrame(float realSeconds) {
    unscaledDeltaTime = realSeconds;
    unscaledSeconds += realSeconds;
    unscaledTime = realtimeSinceStartup = static_cast<float>(unscaledSeconds);
    // The cap applies before the scale: a 1 s frame at timeScale 2 gives 0.667 s, which the step
    // limit (17 x 0.02) then cuts to 0.34 s. A negative scale counts as 0.
    double scaled = std::min(realSeconds, maximumDeltaTime) * std::max(timeScale, 0.0f);
    const double mostPerFrame = maximumFixedStepsPerFrame * static_cast<double>(fixedDeltaTime);
    if (scaled > mostPerFrame) {
        if (!droppedTimeReported) {
            droppedTimeReported = true;
            Log::Warning("A frame needed more than " + std::to_string(maximumFixedStepsPerFrame) +
                         " fixed steps; the game time beyond them is dropped (" +
                         std::to_string(scaled - mostPerFrame) + " s this time, not said again)");
        }
        scaled = mostPerFrame;
    }
    deltaTime = static_cast<float>(scaled);
    timeAsDouble += scaled;
    time = static_cast<float>(timeAsDouble);
    levelSeconds += scaled;
    timeSinceLevelLoad = static_cast<float>(levelSeconds);
    ++frameCount;
    fixedAccumulator += scaled;
    int steps = 0;
    // A small tolerance so 5 x 1/60 s of game time yields the expected four steps, not three.
    while (steps < maximumFixedStepsPerFrame && fixedAccumulator + 1e-6 >= fixedDeltaTime) {
        // From an empty accumulator, 0.05 s runs two steps of 0.02 s and carries 0.01 s over.
        fixedAccumulator -= fixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Time::BeginFixedStep() {
    fixedSeconds += fixedDeltaTime;
    fixedTime = static_cast<float>(fixedSeconds);
    inFixedStep = true;
}

void Time::EndFixedStep() {
    inFixedStep = false;
}

void Time::OnLevelLoaded() {
    levelSeconds = 0;
    timeSinceLevelLoad = 0;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    time = fixedTime = unscaledTime = realtimeSinceStartup = timeSinceLevelLoad = 0;
    timeAsDouble = fixedSeconds = unscaledSeconds = levelSeconds = 0;
    frameCount = 0;
    inFixedStep = false;
    fixedAccumulator = 0;
    droppedTimeReported = false;
}

}  // namespace Engine
