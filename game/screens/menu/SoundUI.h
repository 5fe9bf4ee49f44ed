/*
 * Separates volumes chosen by the player, which are reported through an event, from volumes loaded
 * by the owner, which are only displayed.
 */
#pragma once

#include <memory>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIImage.h"

namespace Project {

// A volume slider with a speaker icon that mutes and unmutes it.
class SoundUI : public Engine::Component {
public:
    Engine::Ref<Engine::UIImage> soundIcon;
    std::shared_ptr<Engine::Sprite> soundOnSprite;
    std::shared_ptr<Engine::Sprite> soundOffSprite;
    // May be unset; the mute button then does nothing, because the current volume is read from
    // here.
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Button> toggleVolume;
    // Fires for slider moves and mute clicks, but not for LoadVolumeFromData.
    Engine::UIEvent<float> OnSliderChangeValue;

    void LoadVolumeFromData(float volume);
    void OnVolumeChange(float volume);
    void ToggleVolumeClicked();
    void CheckSoundIcon(float volume);

    void Start() override;
    static void Bind(SoundUI& self, Engine::FieldReader& fields);
};

}  // namespace Project
