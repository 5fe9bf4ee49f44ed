/*
 * Builds a settings object in two layers: the shipped resource first, then the local file's keys
 * written over it. Parse errors in the local layer are caught here, while those from the resource
 * loader pass on to the caller.
 */
#include "engine/storage/SettingsFile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"

namespace Engine {
namespace {

// The merge is shallow: shipped {"a":{"x":1,"y":2}} with local {"a":{"x":5}} gives {"a":{"x":5}}.
// Parsing ends before the first key is written, so a syntax error leaves settings untouched.
void ApplyLocal(nlohmann::ordered_json& settings, std::string_view name) {
    const auto file = DataFolder::Path() / "Settings" / (std::string(name) + ".json");
    std::error_code error;
    // With the error code overload, a check that fails counts as no file instead of throwing.
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    std::ifstream in(file);
    try {
        const auto local = nlohmann::ordered_json::parse(in);
        if (!local.is_object()) {
            Log::Error("Ignoring local settings " + file.string() + ": not a JSON object");
            return;
        }
        for (const auto& [key, value] : local.items()) {
            settings[key] = value;
        }
    } catch (const nlohmann::json::exception& fault) {
        Log::Error("Ignoring local settings " + file.string() + ": " + fault.what());
    }
}

}  // namespace

nlohmann::ordered_json SettingsFile::Load(std::string_view name) {
    const auto shipped = Resources::LoadJson("Settings/" + std::string(name));
    // ApplyLocal assigns by key, which needs an object, so anything else is replaced by an empty
    // one.
    nlohmann::ordered_json settings =
        shipped && shipped->is_object() ? *shipped : nlohmann::ordered_json::object();
    ApplyLocal(settings, name);
    return settings;
}

std::string SettingsFile::Text(const nlohmann::ordered_json& settings, std::string_view name,
                               std::string_view key) {
    auto it = settings.find(std::string(key));
    if (it == settings.end() || !it->is_string()) {
        throw Error("Missing setting: Settings/" + std::string(name) + " " + std::string(key));
    }
    return it->get<std::string>();
}

}  // namespace Engine
