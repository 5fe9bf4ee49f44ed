/*
 * Draws a short line from cached glyph pictures. Populate turns the font size into window pixels,
 * measures the line with GlyphFor, aligns it in the element's rectangle, then walks the characters
 * again and emits quads. Measuring and drawing must use the same pixel size, since both read
 * widths from the same cache entries.
 */
#include "engine/ui/GlyphText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {

struct Glyph {
    std::shared_ptr<Texture> picture;  // none for a blank such as a space
    glm::vec2 pixels{0.0f};            // advance and line height
};

// Made on first use and kept for the run: a battle uses two sizes of a dozen characters.
const Glyph& GlyphFor(Text::FontStyle style, int pixelSize, char character) {
    static std::unordered_map<uint64_t, Glyph> glyphs;
    // The character takes the low 8 bits, the size starts at bit 8 and the style at bit 40. For
    // style value 0, size 28 and 'A' (65) the key is 28 * 256 + 65 = 7233. The unsigned cast keeps
    // a negative char from spilling into the upper bits.
    const uint64_t key = (static_cast<uint64_t>(style) << 40) | (static_cast<uint64_t>(pixelSize) << 8) |
                         static_cast<unsigned char>(character);
    if (auto found = glyphs.find(key); found != glyphs.end()) {
        return found->second;
    }
    // The entry is made before the font is asked for, so a failed lookup is remembered as a blank
    // glyph of zero size. References into an unordered_map survive later insertions, so callers
    // may hold the result.
    Glyph& glyph = glyphs[key];
    TTF_Font* font = FontCache::Get(Text::StyleFont(style), pixelSize);
    if (!font) {
        return glyph;
    }
    const std::string single(1, character);
    int advance = 0, height = 0;
    TTF_SizeUTF8(font, single.c_str(), &advance, &height);
    glyph.pixels = {static_cast<float>(advance), static_cast<float>(TTF_FontHeight(font))};
    const TextLayout layout = TextLayout::Build(font, single, 0, 1.0f);
    if (character != ' ' && !layout.lines.empty() && layout.width > 0) {
        glyph.picture = std::make_shared<Texture>(layout.Render(font, 0.0f), "glyph:" + single);
        // The picture's own size replaces the measured advance, so the quad shows it unscaled and
        // the pen moves by its full width.
        glyph.pixels = {static_cast<float>(glyph.picture->width()),
                        static_cast<float>(glyph.picture->height())};
    }
    return glyph;
}

}  // namespace

void GlyphText::Register() {
    ComponentRegistry::Register<GlyphText>("GlyphText", &GlyphText::Bind);
}

void GlyphText::Bind(GlyphText& text, FieldReader& fields) {
    fields.Read("color", text.color);
    fields.Read("raycastTarget", text.raycastTarget);
    fields.Read("fontSize", text.fontSize);
    fields.Read("fontStyle", text.fontStyle);
    fields.Read("alignment", text.alignment);
    fields.Read("shadowColor", text.shadowColor);
    fields.Read("shadowPixels", text.shadowPixels);
    // The text goes through a local string because the component stores characters in a fixed
    // array that only SetText fills.
    std::string initial;
    fields.Read("text", initial);
    text.SetText(initial);
}

void GlyphText::SetText(std::string_view value) {
    // Characters beyond the new length stay in the array, but text() stops at length: after a
    // 20-character value it returns the first 15.
    length = std::min(value.size(), capacity);
    std::copy_n(value.begin(), length, glyphs.begin());
}

void GlyphText::Populate(const UIDrawContext& context) {
    const float pixelScale = context.PixelScale();
    if (length == 0 || pixelScale <= 0.0f) {
        return;
    }
    // A font size of 28 at 1.5 pixels per unit asks for 42-pixel glyphs. At least 1, because
    // FontCache refuses sizes of zero or less.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
    glm::vec2 block(0.0f);
    for (char character : text()) {
        const Glyph& glyph = GlyphFor(fontStyle, pixelSize, character);
        block.x += glyph.pixels.x;
        block.y = std::max(block.y, glyph.pixels.y);
    }
    const Rect area = rectTransform()->rect();
    const glm::vec2 factor = AnchorFactor(alignment);
    // The block is in window pixels and the rectangle in canvas units, hence the division. A
    // 60-pixel line at scale 1.5 is 40 units wide; in a 200-unit rectangle with factor 0.5 it
    // starts 80 units from the left.
    const glm::vec2 origin = area.min() + (area.size() - block / pixelScale) * factor;
    const Color ink = DrawColor();
    Color shade = shadowColor;
    // The shadow follows the text's alpha, so it fades along with it, for instance under
    // RiseAndFade.
    shade.a *= ink.a;
    const bool snapped = context.IsAxisAligned();
    // Starts on a whole pixel and stays on one, since glyph widths are whole numbers; this keeps
    // the pictures sharp when the element is axis-aligned.
    glm::vec2 windowPen = glm::round(glm::vec2(context.elementToWindow() * glm::vec3(origin, 1.0f)));
    glm::vec2 localPen = origin;
    for (char character : text()) {
        const Glyph& glyph = GlyphFor(fontStyle, pixelSize, character);
        if (glyph.picture) {
            if (snapped) {
                const glm::vec2 size = glyph.pixels;
                if (shade.a > 0.0f) {
                    context.AddWindowQuad(
                        {windowPen.x + shadowPixels, windowPen.y - shadowPixels, size.x, size.y}, {0, 0},
                        {1, 1}, shade, glyph.picture);
                }
                context.AddWindowQuad({windowPen.x, windowPen.y, size.x, size.y}, {0, 0}, {1, 1}, ink,
                                      glyph.picture);
            } else {
                const glm::vec2 size = glyph.pixels / pixelScale;
                context.AddQuad({localPen.x, localPen.y, size.x, size.y}, {0, 0}, {1, 1}, ink, glyph.picture);
            }
        }
        windowPen.x += glyph.pixels.x;
        localPen.x += glyph.pixels.x / pixelScale;
    }
}

}  // namespace Engine
