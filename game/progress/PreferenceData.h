/*
 * Holds two volumes and a vibration flag, which start at 1.0 and on, with their conversion to and
 * from JSON.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Project {

// The player's sound and vibration preferences.
class PreferenceData {
public:
    static constexpr std::string_view TypeName = "Project.PreferenceData";

    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    bool hapticVibration = true;

    nlohmann::ordered_json ToJson() const;
    static PreferenceData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Project
