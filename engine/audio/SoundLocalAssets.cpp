/*
 * Turns the sound table's JSON into two lists of entries and finds entries by key. Load fetches
 * the JSON and hands it to FromJson, which runs ParseList once for each list; the first bad entry
 * throws, so no partly filled table is returned. Lookups scan a list from the front and return
 * pointers into the table's own storage, which hold only as long as the table does.
 */
#include "engine/audio/SoundLocalAssets.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Error.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {
// The match is exact, and "Music" is refused because only the music list gives that channel.
AudioChannel ParseChannel(const std::string& name, const std::string& where) {
    if (name == "Sound") {
        return AudioChannel::Sound;
    }
    if (name == "Interface") {
        return AudioChannel::Interface;
    }
    throw Error(where + ": channel must be \"Sound\" or \"Interface\", not \"" + name + "\"");
}

std::vector<AudioFile> ParseList(const nlohmann::ordered_json& json, const char* listName, bool isMusic) {
    std::vector<AudioFile> files;
    // A list left out of the table counts as empty, not as a fault.
    if (!json.contains(listName)) {
        return files;
    }
    const auto& list = json.at(listName);
    if (!list.is_array()) {
        throw Error(std::string("Sound table: ") + listName + " must be an array");
    }
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        const std::string where = std::string("Sound table: ") + listName + "[" + std::to_string(i) + "]";
        // A missing key or a value of the wrong type throws from the JSON library without saying
        // which entry it was in; the catch below adds the list and index.
        try {
            AudioFile file;
            file.audioName = entry.at("audioName").get<std::string>();
            file.audioClip = entry.at("audioClip").get<std::string>();
            file.volume = entry.value("volume", 1.0f);
            file.isLooping = entry.value("isLooping", false);
            // The list decides for music, so a "channel" written in a music entry is not read.
            if (isMusic) {
                file.channel = AudioChannel::Music;
            } else if (entry.contains("channel")) {
                file.channel = ParseChannel(entry.at("channel").get<std::string>(), where);
            }
            if (file.audioName.empty() || file.audioClip.empty()) {
                throw Error(where + ": audioName and audioClip must not be empty");
            }
            // NaN fails both comparisons, so the negated form refuses it too, which `volume < 0 ||
            // volume > 1` would not.
            if (!(file.volume >= 0 && file.volume <= 1)) {
                throw Error(where + ": volume must be between 0 and 1");
            }
            if (!seen.insert(file.audioName).second) {
                throw Error(where + ": duplicate key \"" + file.audioName + "\"");
            }
            files.push_back(std::move(file));
        } catch (const nlohmann::json::exception& fault) {
            throw Error(where + ": " + fault.what());
        }
    }
    return files;
}

const AudioFile* Find(const std::vector<AudioFile>& files, std::string_view key) {
    auto found =
        std::find_if(files.begin(), files.end(), [&](const AudioFile& f) { return f.audioName == key; });
    return found == files.end() ? nullptr : &*found;
}
}  // namespace

SoundLocalAssets SoundLocalAssets::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        throw Error("Sound table: must be an object");
    }
    SoundLocalAssets table;
    table.musicLocalFiles = ParseList(json, "musicLocalFiles", true);
    table.soundLocalFiles = ParseList(json, "soundLocalFiles", false);
    return table;
}

std::shared_ptr<const SoundLocalAssets> SoundLocalAssets::Load(std::string_view resourcePath) {
    auto json = Resources::LoadJson(resourcePath);
    if (!json) {
        return nullptr;
    }
    return std::make_shared<const SoundLocalAssets>(FromJson(*json));
}

const AudioFile* SoundLocalAssets::FindMusic(std::string_view key) const {
    return Find(musicLocalFiles, key);
}

const AudioFile* SoundLocalAssets::FindSound(std::string_view key) const {
    return Find(soundLocalFiles, key);
}

}  // namespace Engine
