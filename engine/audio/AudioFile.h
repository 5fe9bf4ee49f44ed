#pragma once

#include <string>

#include "engine/audio/AudioChannel.h"

namespace Engine {

// One entry of the sound table: a key and the clip it plays.
struct AudioFile {
    std::string audioName;  // the key game code plays
    std::string audioClip;  // resource path of the WAV clip, e.g. "Sounds/Coin"
    float volume = 1;
    bool isLooping = false;
    AudioChannel channel = AudioChannel::Sound;
};

}  // namespace Engine
