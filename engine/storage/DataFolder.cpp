/*
 * Settles the data folder on the first call of Path and keeps it; if SetPath comes first, the
 * platform is not asked.
 */
#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path PlatformFolder() {
    char* pref = SDL_GetPrefPath("Orvane", "ZenkelTD");
    if (pref == nullptr) {
        Log::Error(std::string("No user data folder, saving in the working folder: ") + SDL_GetError());
        return std::filesystem::current_path();
    }
    std::filesystem::path folder(pref);
    // SDL allocated the string, so it is copied into the path and then freed with SDL's own call.
    SDL_free(pref);
    return folder;
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    if (!Chosen()) {
        Chosen() = PlatformFolder();
    }
    // The reference sees later SetPath calls too, as they assign to this same stored path.
    return *Chosen();
}

void DataFolder::SetPath(std::filesystem::path folder) {
    Chosen() = std::move(folder);
}

}  // namespace Engine
