#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/audio/AudioFile.h"

namespace Engine {

// The table of clips by key with which all game code plays sounds: music keys and sound keys live
// in separate lists, so a music key never plays as a sound and the other way round.
class SoundLocalAssets {
public:
    static constexpr std::string_view defaultPath = "Sounds/SoundLocalAssets";

    // Throws Error naming the entry when the table is malformed or a key repeats within a list.
    static SoundLocalAssets FromJson(const nlohmann::ordered_json& json);
    // None when the asset is missing; malformed tables throw as FromJson.
    static std::shared_ptr<const SoundLocalAssets> Load(std::string_view resourcePath = defaultPath);

    const std::vector<AudioFile>& MusicLocalFiles() const { return musicLocalFiles; }
    const std::vector<AudioFile>& SoundLocalFiles() const { return soundLocalFiles; }

    const AudioFile* FindMusic(std::string_view key) const;
    const AudioFile* FindSound(std::string_view key) const;

private:
    std::vector<AudioFile> musicLocalFiles;
    std::vector<AudioFile> soundLocalFiles;
};

}  // namespace Engine
