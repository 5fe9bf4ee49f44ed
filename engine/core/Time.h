#pragma once

namespace Engine {

// Frame timing, advanced by the Application once per frame. Game time is scaled by timeScale.
class Time {
public:
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static inline float deltaTime = 0;           // scaled, capped at maximumDeltaTime
    static inline float unscaledDeltaTime = 0;   // real seconds of the last frame
    static inline float timeScale = 1;           // global speed; 0 pauses game time
    static inline float fixedDeltaTime = 0.02f;  // game seconds per physics step
    static inline float time = 0;                // game seconds since start
    static inline float fixedTime = 0;           // game seconds of the last fixed step
    static inline float unscaledTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float timeSinceLevelLoad = 0;
    static inline int frameCount = 0;
    static inline bool inFixedStep = false;

    // Starts a new frame that lasted `realSeconds`; returns how many fixed steps are due.
    static int BeginFrame(float realSeconds);
    // Advances the game clock by one fixed step.
    static void BeginFixedStep();
    static void EndFixedStep();
    static void OnLevelLoaded() { timeSinceLevelLoad = 0; }
    static void Reset();

private:
    static inline float fixedAccumulator = 0;
};

}  // namespace Engine
