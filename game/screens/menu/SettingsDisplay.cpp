/*
 * Loads, saves and applies the display settings, which are stored as strings under the name
 * "Display". Load replaces missing or unusable values with defaults, so Apply always gets a cap of
 * 30 or 60 from it. Apply changes the running game and Save writes the file; neither does the
 * other's work.
 */
#include "game/screens/menu/SettingsDisplay.h"

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/reactive/PlayerNotice.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SettingsFile.h"

namespace Project {
namespace {

constexpr const char* kName = "Display";

// A value of another type counts as absent: a bare number 30 gives the fallback "60", while the
// string "30" is taken.
std::string TextOr(const nlohmann::ordered_json& settings, const char* key, const std::string& fallback) {
    auto found = settings.find(key);
    return found != settings.end() && found->is_string() ? found->get<std::string>() : fallback;
}

}  // namespace

SettingsDisplay SettingsDisplay::Load() {
    const auto settings = Engine::SettingsFile::Load(kName);
    SettingsDisplay display;
    const std::string cap = TextOr(settings, "frameRateCap", "60");
    // A cap such as "45" is logged and leaves the member default of 60. The check also means that
    // stoi sees only digits.
    if (cap == "30" || cap == "60") {
        display.frameRateCap = std::stoi(cap);
    } else {
        Engine::Log::Warning("Settings/Display: frameRateCap must be \"30\" or \"60\", not \"" + cap + "\"");
    }
    const std::string fullscreen = TextOr(settings, "fullscreen", "false");
    // Only the exact text "true" turns fullscreen on; "True" or "1" leave it off.
    display.fullscreen = fullscreen == "true";
    return display;
}

bool SettingsDisplay::Save() const {
    const auto folder = Engine::DataFolder::Path() / "Settings";
    std::error_code error;
    // The error_code form reports failure without throwing; success is judged by the writes below.
    std::filesystem::create_directories(folder, error);
    Engine::KeyValueStore file(folder / (std::string(kName) + ".json"));
    // The second write is skipped if the first fails, so LastError belongs to the write that
    // failed.
    const bool saved = file.Set("frameRateCap", std::to_string(frameRateCap)) &&
                       file.Set("fullscreen", fullscreen ? "true" : "false");
    if (!saved) {
        Engine::PlayerNotice::Show("The display settings could not be saved (" + file.LastError() + ").");
    }
    return saved;
}

void SettingsDisplay::Apply() const {
    Engine::Application::targetFrameRate = frameRateCap;
    // Without a current graphics system, only the frame rate is set.
    if (auto* graphics = Engine::GraphicsSystem::Current(); graphics && OffersFullscreen()) {
        // The window is touched only when its state differs, so applying unchanged settings causes
        // no switch.
        if (graphics->window().isFullscreen() != fullscreen) {
            graphics->window().SetFullscreen(fullscreen);
        }
    }
}

bool SettingsDisplay::OffersFullscreen() {
    const std::string platform = Engine::Application::platform();
    return platform != "Android" && platform != "iOS";
}

}  // namespace Project
