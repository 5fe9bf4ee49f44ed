#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

// A settings object: the values shipped as the resource "Settings/<name>", each overridden by the
// same key in "<data folder>/Settings/<name>.json" when the player's folder has one.
class SettingsFile {
public:
    // An empty object when neither file exists. A shipped file that is not JSON throws Error; a
    // broken local file is logged and ignored.
    static nlohmann::ordered_json Load(std::string_view name);
    // The text value of a key; Error naming the setting when it is absent or not text.
    static std::string Text(const nlohmann::ordered_json& settings, std::string_view name,
                            std::string_view key);
};

}  // namespace Engine
