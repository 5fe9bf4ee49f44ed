/*
 * Hooks a click listener onto the button of its own object at Awake and unhooks it at destruction.
 * The sound key is read at the click, so a later change takes effect.
 */
#include "game/framework/ui/ButtonSound.h"

#include "engine/audio/SoundManager.h"
#include "engine/scene/GameObject.h"

namespace Orvane::Core {

void ButtonSound::Awake() {
    button = GetComponent<Engine::Button>();
    if (button) {
        listener = button->onClick.AddListener(
            [this] { Engine::SoundManager::Instance().PlayLocalSound(soundKey); });
    }
}

void ButtonSound::OnDestroy() {
    if (button) {
        // The listener captures this, so it must not outlive the component.
        button->onClick.RemoveListener(listener);
    }
}

void ButtonSound::Bind(ButtonSound& sound, Engine::FieldReader& fields) {
    fields.Read("soundKey", sound.soundKey);
}

}  // namespace Orvane::Core
