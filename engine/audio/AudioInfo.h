#pragma once

#include <string>

#include "engine/audio/AudioChannel.h"

namespace Engine {

// What the sound manager reports about one playing audio.
struct AudioInfo {
    int id = 0;
    std::string key;
    AudioChannel channel = AudioChannel::Sound;
    double length = 0;  // seconds of the clip
    double time = 0;    // seconds played so far (paused time excluded), within the current loop
    float volume = 1;   // the table's volume, before the global volume of its channel
    bool isLooping = false;
    bool isPaused = false;
};

}  // namespace Engine
