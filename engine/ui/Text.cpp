#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/FontCache.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {
int PixelSize(int size, float pixelScale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelScale)));
}
}  // namespace

bool Text::Key::operator==(const Key& other) const {
    return text == other.text && font == other.font && fontSize == other.fontSize &&
           minSize == other.minSize && maxSize == other.maxSize && pixelWidth == other.pixelWidth &&
           pixelHeight == other.pixelHeight && pixelScale == other.pixelScale &&
           lineSpacing == other.lineSpacing && horizontalAlign == other.horizontalAlign &&
           bestFit == other.bestFit && wrap == other.wrap && truncate == other.truncate;
}

std::string Text::FontPath() const {
    if (!fontFile.empty()) {
        return fontFile;
    }
    switch (fontStyle) {
        case FontStyle::Bold:
            return fontDirectory + "DejaVuSans-Bold.ttf";
        case FontStyle::Italic:
            return fontDirectory + "DejaVuSans-Oblique.ttf";
        case FontStyle::BoldAndItalic:
            return fontDirectory + "DejaVuSans-BoldOblique.ttf";
        case FontStyle::Normal:
            break;
    }
    return fontDirectory + "DejaVuSans.ttf";
}

void Text::Rebuild(const Key& key) {
    built = key;
    texture.reset();
    blockPixels = glm::vec2(0.0f);
    if (key.text.empty()) {
        return;
    }
    int wrapWidth = key.wrap ? key.pixelWidth : 0;
    auto layoutAt = [&](int size, TTF_Font*& font) {
        font = FontCache::Get(key.font, PixelSize(size, key.pixelScale));
        return font ? TextLayout::Build(font, key.text, wrapWidth, key.lineSpacing) : TextLayout{};
    };
    int size = key.fontSize;
    TTF_Font* font = nullptr;
    TextLayout layout;
    if (key.bestFit) {
        // The largest size whose lines fit the rectangle without splitting a word.
        int low = std::max(1, key.minSize);
        int high = std::max(low, key.maxSize);
        size = low;
        while (low <= high) {
            int middle = (low + high) / 2;
            TextLayout trial = layoutAt(middle, font);
            if (!font) {
                return;
            }
            bool fits = !trial.brokeWord && trial.height <= key.pixelHeight &&
                        (key.wrap || trial.width <= key.pixelWidth);
            if (fits) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    layout = layoutAt(size, font);
    if (!font) {
        return;
    }
    built.chosenSize = size;
    if (key.truncate) {
        layout.Truncate(font, key.pixelHeight);
    }
    if (layout.lines.empty() || layout.width <= 0) {
        return;
    }
    texture =
        std::make_shared<Texture>(layout.Render(font, key.horizontalAlign), "text:" + key.text.substr(0, 24));
    blockPixels = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void Text::Populate(const UIDrawContext& context) {
    Rect area = rectTransform()->rect();
    float pixelScale = context.PixelScale();
    if (pixelScale <= 0) {
        return;
    }
    glm::vec2 factor = AnchorFactor(alignment);
    Key key;
    key.text = text;
    key.font = FontPath();
    key.fontSize = fontSize;
    key.minSize = resizeTextMinSize;
    key.maxSize = resizeTextMaxSize;
    key.pixelWidth = static_cast<int>(std::floor(area.width * pixelScale + 0.01f));
    key.pixelHeight = static_cast<int>(std::floor(area.height * pixelScale + 0.01f));
    key.pixelScale = pixelScale;
    key.lineSpacing = lineSpacing;
    key.horizontalAlign = factor.x;
    key.bestFit = resizeTextForBestFit;
    key.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    key.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    if (!(key == built) || built.chosenSize == 0) {
        Rebuild(key);
    }
    if (!texture) {
        return;
    }
    glm::vec2 block = blockPixels / pixelScale;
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
