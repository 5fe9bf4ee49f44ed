/*
 * Turns elapsed time into eased progress: Start resets the clock, and each Step adds to it until
 * the run ends.
 */
#include "game/framework/ui/UITween.h"

#include <algorithm>

namespace Orvane::Core {

void UITween::Start(float durationSeconds, float delaySeconds, Ease curve) {
    duration = durationSeconds;
    delay = delaySeconds;
    ease = curve;
    elapsed = 0;
    running = true;
}

float UITween::Step(float seconds) {
    if (!running) {
        return 1.0f;
    }
    elapsed += seconds;
    float active = elapsed - delay;
    if (active < 0) {
        return 0.0f;
    }
    float t = duration <= 0 ? 1.0f : std::min(1.0f, active / duration);
    if (t >= 1.0f) {
        running = false;
    }
    // OutQuad starts fast and slows down: t = 0.5 gives 1 - 0.5 * 0.5 = 0.75.
    return ease == Ease::Linear ? t : 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace Orvane::Core
