#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>

namespace Engine {

// Open TrueType fonts by resource path ("Fonts/DejaVuSans.ttf") and pixel size, shared by every text.
class FontCache {
public:
    // Null when the font cannot be opened; that is logged once per file.
    static TTF_Font* Get(const std::string& resourcePath, int pixelSize);
    static void CloseAll();
};

}  // namespace Engine
