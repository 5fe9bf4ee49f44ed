#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/stages/StageInfo.h"
#include "game/stages/WaveManualCustomize.h"
#include "game/stages/WaveStructure.h"

namespace Project {

// Reads the stage and wave data assets. Kinds are written by number; vectors as [x, y].
// A malformed record throws Engine::Error naming the asset, the record and the field.
class StageJson {
public:
    using Json = nlohmann::ordered_json;

    // Loads the hand-made list the record names, if any.
    static StageInfo ReadStageInfo(const Json& json, const std::string& where);
    static WaveSetting ReadWaveSetting(const Json& json, const std::string& where);
    static WaveStructure ReadWaveStructure(const Json& json, const std::string& where);
    static WaveManualCustomize ReadWaveManualCustomize(const Json& json, const std::string& where);
    // Throws Engine::Error naming the path when the asset does not exist.
    static std::shared_ptr<const Json> Load(const std::string& path);
};

}  // namespace Project
