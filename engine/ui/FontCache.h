#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>

namespace Engine {

// Open TrueType fonts by file and pixel size, shared by every text.
class FontCache {
public:
    // Null when the file cannot be opened; that is logged once per file.
    static TTF_Font* Get(const std::string& file, int pixelSize);
    static void CloseAll();
};

}  // namespace Engine
