#pragma once

namespace Engine {

// Frame timing, advanced by the Application once per frame. Game time is scaled by timeScale.
// The clocks add up in double precision, so they do not drift over a long session; the float
// fields are their readings.
class Time {
public:
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    // A third of a second of game time at the default step: a frame at speed 5 and 30 fps runs in
    // full, a longer one drops the game time beyond this (once said in the log).
    static constexpr int maximumFixedStepsPerFrame = 17;

    static inline float deltaTime = 0;           // scaled, capped at maximumDeltaTime and the fixed steps
    static inline float unscaledDeltaTime = 0;   // real seconds of the last frame
    static inline float timeScale = 1;           // global speed; 0 pauses game time
    static inline float fixedDeltaTime = 0.02f;  // game seconds per physics step
    static inline float time = 0;                // game seconds since start
    static inline float fixedTime = 0;           // game seconds of the last fixed step
    static inline float unscaledTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float timeSinceLevelLoad = 0;
    static inline double timeAsDouble = 0;  // `time` at full precision
    static inline int frameCount = 0;
    static inline bool inFixedStep = false;

    // Starts a new frame that lasted `realSeconds`; returns how many fixed steps are due.
    static int BeginFrame(float realSeconds);
    // Advances the game clock by one fixed step.
    static void BeginFixedStep();
    static void EndFixedStep();
    static void OnLevelLoaded();
    static void Reset();

private:
    static inline double fixedAccumulator = 0;
    static inline double fixedSeconds = 0;
    static inline double unscaledSeconds = 0;
    static inline double levelSeconds = 0;
    static inline bool droppedTimeReported = false;
};

}  // namespace Engine
