#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/resources/Image.h"

namespace Engine {

// Lines of a text broken to a width with one font, and their rendering.
struct TextLayout {
    std::vector<std::string> lines;
    int width = 0;   // pixels, the widest line
    int height = 0;  // pixels, from the first line's ascent to the last line's descent
    int lineStep = 0;
    bool brokeWord = false;  // a word alone was wider than the width

    // Breaks at spaces and at "\n"; maxWidth <= 0 breaks only at "\n".
    static TextLayout Build(TTF_Font* font, const std::string& text, int maxWidth, float lineSpacing);
    // Keeps the lines that fit in maxHeight pixels.
    void Truncate(TTF_Font* font, int maxHeight);
    // White anti-aliased glyphs on transparent pixels; each line aligned by horizontalAlign (0 left,
    // 0.5 centre, 1 right) within the widest line.
    Image Render(TTF_Font* font, float horizontalAlign) const;
};

}  // namespace Engine
