/*
 * Opens fonts on demand and shares them through one process-wide State: open fonts by file and
 * pixel size, and the files that failed. Get answers from these before it touches the font
 * library, which it starts when first needed. The cache owns the fonts, so callers must not close
 * them, and pointers from Get are dead after CloseAll.
 */
#include "engine/ui/FontCache.h"

#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {
struct Fonts {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> missing;
};
Fonts& State() {
    static Fonts fonts;
    return fonts;
}
}  // namespace

TTF_Font* FontCache::Get(const std::string& resourcePath, int pixelSize) {
    Fonts& fonts = State();
    // Keyed by the file, so a font is looked up again under another resource root.
    const auto path = Resources::FileOf(resourcePath, ".ttf");
    const std::string file = path ? path->string() : resourcePath;
    if (fonts.missing.contains(file) || pixelSize <= 0) {
        return nullptr;
    }
    auto key = std::make_pair(file, pixelSize);
    if (auto found = fonts.open.find(key); found != fonts.open.end()) {
        return found->second;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        fonts.missing.insert(file);
        Log::Error(std::string("Text cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = path ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    if (!font) {
        // Marked by file alone, so a failure at one size also stops requests for other sizes until
        // CloseAll clears the set.
        fonts.missing.insert(file);
        Log::Error("Font not found: " + resourcePath + " (looked for " + file +
                   "; texts using it draw nothing)");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts.open.emplace(key, font);
    return font;
}

void FontCache::CloseAll() {
    Fonts& fonts = State();
    // Fonts must be closed while the library still runs, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts.open) {
        TTF_CloseFont(font);
    }
    fonts.open.clear();
    fonts.missing.clear();
    if (TTF_WasInit()) {
        TTF_Quit();
    }
}

}  // namespace Engine
