#pragma once

namespace Orvane::Core {

// The progress of one timed move of an interface helper: waits `delay`, then runs 0 to 1 over
// `duration` seconds.
class UITween {
public:
    enum class Ease { Linear, OutQuad };

    void Start(float durationSeconds, float delaySeconds = 0, Ease curve = Ease::OutQuad);
    void Kill() { running = false; }
    bool isRunning() const { return running; }
    // Advances by `seconds`; returns the eased progress (0 while waiting). Stops running at 1.
    float Step(float seconds);

private:
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool running = false;
};

}  // namespace Orvane::Core
