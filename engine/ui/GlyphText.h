#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class FieldReader;

// A short line drawn glyph by glyph from pictures made once per font, pixel size and character, so
// a text that changes with every hit (damage numbers, "Miss!") renders and allocates nothing new.
// No kerning and no wrapping: it is meant for a few characters on one line.
class GlyphText : public Graphic {
public:
    static constexpr size_t capacity = 15;

    static void Register();
    static void Bind(GlyphText& text, FieldReader& fields);

    int fontSize = 28;
    Text::FontStyle fontStyle = Text::FontStyle::Bold;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Drawn first, this many window pixels down and right, so the glyphs read on a bright board.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.65f};
    float shadowPixels = 2.0f;

    // Keeps the first `capacity` characters.
    void SetText(std::string_view value);
    std::string_view text() const { return {glyphs.data(), length}; }

    void Populate(const UIDrawContext& context) override;

private:
    std::array<char, capacity> glyphs{};
    size_t length = 0;
};

}  // namespace Engine
