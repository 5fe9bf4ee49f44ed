/*
 * Plays a rise and fade from a recorded start. Restart stores the place and colour, Update
 * advances the age and Apply derives both from the stored values, so no error builds up over
 * frames. OnDisable restores them.
 */
#include "engine/ui/RiseAndFade.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void RiseAndFade::Restart() {
    // Undo a run in progress first, or the half-risen place and half-faded colour would be
    // recorded as the new start.
    if (playing) {
        transform().SetLocalPosition(origin);
        if (graphic) {
            graphic->color = opaque;
        }
    }
    graphic = GetComponent<Graphic>();
    opaque = graphic ? graphic->color : Color::white();
    origin = transform().localPosition();
    age = 0.0f;
    playing = true;
}

void RiseAndFade::OnEnable() {
    Restart();
}

void RiseAndFade::OnDisable() {
    // Put back as found, so the next hand-out starts from the template's place and colour.
    if (playing) {
        transform().SetLocalPosition(origin);
        if (graphic) {
            graphic->color = opaque;
        }
        playing = false;
    }
}

void RiseAndFade::Apply() {
    transform().SetLocalPosition(origin + glm::vec3(0.0f, riseSpeed * age, 0.0f));
    if (graphic) {
        const float fadeFrom = std::clamp(fadeStart, 0.0f, 1.0f) * duration;
        // With duration 1, fadeStart 0.5 and age 0.75, 1 - 0.25 / 0.5 leaves half the alpha. When
        // fading would start at the very end there is nothing to divide by, so the graphic stays
        // opaque until then.
        const float left = duration > fadeFrom ? 1.0f - (age - fadeFrom) / (duration - fadeFrom)
                                               : (age < duration ? 1.0f : 0.0f);
        graphic->color.a = opaque.a * std::clamp(left, 0.0f, 1.0f);
    }
}

void RiseAndFade::Update() {
    if (!playing) {
        return;
    }
    age = std::min(age + Time::deltaTime, duration);
    Apply();
    if (age >= duration) {
        // Switched off before the event fires, so a handler that switches the object on again is
        // not undone here.
        gameObject().SetActive(false);
        onFinished.Invoke();
    }
}

}  // namespace Engine
