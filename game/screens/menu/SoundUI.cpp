/*
 * Joins a slider, a mute button and an icon into one volume control. Slider moves and mute clicks
 * both end in OnVolumeChange, which updates the icon and then informs listeners.
 */
#include "game/screens/menu/SoundUI.h"

namespace Project {

void SoundUI::Start() {
    if (slider) {
        slider->onValueChanged.AddListener([this](float volume) { OnVolumeChange(volume); });
    }
    if (toggleVolume) {
        toggleVolume->onClick.RemoveAllListeners();
        toggleVolume->onClick.AddListener([this] { ToggleVolumeClicked(); });
    }
}

// Moves the slider silently, so showing a stored volume does not fire OnSliderChangeValue and
// cause another save.
void SoundUI::LoadVolumeFromData(float volume) {
    if (slider) {
        slider->SetValueWithoutNotify(volume);
    }
    CheckSoundIcon(volume);
}

void SoundUI::CheckSoundIcon(float volume) {
    if (soundIcon) {
        soundIcon->sprite = volume <= 0.0f ? soundOffSprite : soundOnSprite;
    }
}

void SoundUI::OnVolumeChange(float volume) {
    CheckSoundIcon(volume);
    OnSliderChangeValue.Invoke(volume);
}

void SoundUI::ToggleVolumeClicked() {
    if (!slider) {
        return;
    }
    // Set silently because OnVolumeChange is called by hand next; a notifying set would also reach
    // the listener from Start and report the change twice.
    slider->SetValueWithoutNotify(slider->value() <= 0.0f ? 0.5f : 0.0f);
    OnVolumeChange(slider->value());
}

void SoundUI::Bind(SoundUI& self, Engine::FieldReader& fields) {
    fields.Read("soundIcon", self.soundIcon);
    std::string on;
    std::string off;
    fields.Read("soundOnSprite", on);
    fields.Read("soundOffSprite", off);
    // An empty sprite path gives a null sprite instead of a load attempt.
    self.soundOnSprite = on.empty() ? nullptr : Engine::Sprite::Load(on);
    self.soundOffSprite = off.empty() ? nullptr : Engine::Sprite::Load(off);
    fields.Read("slider", self.slider);
    fields.Read("toggleVolume", self.toggleVolume);
}

}  // namespace Project
