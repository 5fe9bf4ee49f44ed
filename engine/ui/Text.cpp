/*
 * Draws a string as one textured quad and lays out its glyphs again only when an input changes.
 * Populate gathers the inputs, compares them with the key of the last build and calls Rebuild on a
 * difference. Rebuild takes a font from FontCache and lines from TextLayout, then keeps the
 * texture and its pixel size for later draws.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/FontCache.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {
int PixelSize(int size, float pixelScale) {
    // Size 14 at a scale of 1.5 gives 21 pixels; tiny scales still give 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelScale)));
}
}  // namespace

const std::string& Text::StyleFont(FontStyle style) {
    static const std::string normal = "Fonts/DejaVuSans.ttf", bold = "Fonts/DejaVuSans-Bold.ttf",
                             italic = "Fonts/DejaVuSans-Oblique.ttf",
                             boldItalic = "Fonts/DejaVuSans-BoldOblique.ttf";
    switch (style) {
        case FontStyle::Bold:
            return bold;
        case FontStyle::Italic:
            return italic;
        case FontStyle::BoldAndItalic:
            return boldItalic;
        case FontStyle::Normal:
            break;
    }
    return normal;
}

const std::string& Text::FontPath() const {
    return fontFile.empty() ? StyleFont(fontStyle) : fontFile;
}

void Text::Rebuild(const Key& key) {
    // The key is stored before any early return, so an empty text or a font that can't be had is
    // not tried again on each draw, only after an input changes.
    built = key;
    hasBuilt = true;
    texture.reset();
    blockPixels = glm::vec2(0.0f);
    if (key.text.empty()) {
        return;
    }
    // A width of 0 makes TextLayout::Build break only at newlines.
    int wrapWidth = key.shape.wrap ? key.shape.pixelWidth : 0;
    auto layoutAt = [&](int size, TTF_Font*& font) {
        font = FontCache::Get(key.font, PixelSize(size, key.shape.pixelScale));
        return font ? TextLayout::Build(font, key.text, wrapWidth, key.shape.lineSpacing) : TextLayout{};
    };
    int size = key.shape.fontSize;
    TTF_Font* font = nullptr;
    TextLayout layout;
    if (key.shape.bestFit) {
        // The largest size whose lines fit the rectangle without splitting a word.
        int low = std::max(1, key.shape.minSize);
        int high = std::max(low, key.shape.maxSize);
        size = low;
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. Limits
        // of 10 and 40 try 25 first, then 33 if it fits or 17 if not. When nothing fits, size
        // stays at the lower limit.
        while (low <= high) {
            int middle = (low + high) / 2;
            TextLayout trial = layoutAt(middle, font);
            if (!font) {
                return;
            }
            bool fits = !trial.brokeWord && trial.height <= key.shape.pixelHeight &&
                        (key.shape.wrap || trial.width <= key.shape.pixelWidth);
            if (fits) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    // The last trial may have been a size that did not fit, so the layout and font are fetched
    // again for the chosen one.
    layout = layoutAt(size, font);
    if (!font) {
        return;
    }
    built.chosenSize = size;
    if (key.shape.truncate) {
        layout.Truncate(font, key.shape.pixelHeight);
    }
    if (layout.lines.empty() || layout.width <= 0) {
        return;
    }
    texture = std::make_shared<Texture>(layout.Render(font, key.shape.horizontalAlign),
                                        "text:" + key.text.substr(0, 24));
    blockPixels = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void Text::Populate(const UIDrawContext& context) {
    Rect area = rectTransform()->rect();
    float pixelScale = context.PixelScale();
    if (pixelScale <= 0) {
        return;
    }
    glm::vec2 factor = AnchorFactor(alignment);
    Shape shape;
    shape.fontSize = fontSize;
    shape.minSize = resizeTextMinSize;
    shape.maxSize = resizeTextMaxSize;
    // The small addition absorbs float error: 99.995 pixels count as 100 instead of dropping to
    // 99.
    shape.pixelWidth = static_cast<int>(std::floor(area.width * pixelScale + 0.01f));
    shape.pixelHeight = static_cast<int>(std::floor(area.height * pixelScale + 0.01f));
    shape.pixelScale = pixelScale;
    shape.lineSpacing = lineSpacing;
    // Only the horizontal factor enters the key, because lines are aligned inside the texture. The
    // vertical one merely moves the quad, so changing it needs no rebuild.
    shape.horizontalAlign = factor.x;
    shape.bestFit = resizeTextForBestFit;
    shape.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    shape.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    // Compared in place: copying the strings every frame would allocate for every text on screen.
    if (!hasBuilt || !(shape == built.shape) || text != built.text || FontPath() != built.font) {
        Rebuild({text, FontPath(), shape, 0});
    }
    if (!texture) {
        return;
    }
    glm::vec2 block = blockPixels / pixelScale;
    // The factor shares out the free space: a block 20 high in an area 100 high starts 80 up for
    // an upper alignment and 40 up for a middle one.
    glm::vec2 origin = area.min() + (area.size() - block) * factor;
    Color drawColor = DrawColor();
    if (context.IsAxisAligned()) {
        // Whole pixels keep the glyphs as sharp as they were rendered.
        glm::vec2 window = glm::vec2(context.elementToWindow() * glm::vec3(origin, 1.0f));
        window = glm::round(window);
        context.AddWindowQuad({window.x, window.y, blockPixels.x, blockPixels.y}, {0, 0}, {1, 1}, drawColor,
                              texture);
    } else {
        context.AddQuad({origin.x, origin.y, block.x, block.y}, {0, 0}, {1, 1}, drawColor, texture);
    }
}

}  // namespace Engine
