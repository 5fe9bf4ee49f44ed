#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// A text in DejaVu Sans (the build copies the fonts under "Fonts/"), rendered anti-aliased at the window's
// pixel size into a texture that is kept until the text, its font, size or rectangle change.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    FontStyle fontStyle = FontStyle::Normal;
    // A font by resource path ("Fonts/DejaVuSansMono.ttf") to use in place of the style's DejaVu file.
    std::string fontFile;
    int fontSize = 14;
    // Shrinks (or grows) the size within the limits to the largest that fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Overflow by default so that a tight rectangle never hides a line.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;

    // The resource path of a style's DejaVu font.
    static const std::string& StyleFont(FontStyle style);
    const std::string& FontPath() const;
    // The size picked at the last draw, in canvas units (best fit may differ from fontSize).
    int cachedFontSize() const { return built.chosenSize; }
    // The rendered block (null before the first draw or for an empty text).
    const std::shared_ptr<Texture>& cachedTexture() const { return texture; }

    void Populate(const UIDrawContext& context) override;

private:
    struct Shape {
        int fontSize = 0, minSize = 0, maxSize = 0, pixelWidth = 0, pixelHeight = 0;
        float pixelScale = 0, lineSpacing = 0, horizontalAlign = 0;
        bool bestFit = false, wrap = false, truncate = false;
        bool operator==(const Shape&) const = default;
    };
    struct Key {
        std::string text, font;
        Shape shape;
        int chosenSize = 0;
    };
    void Rebuild(const Key& key);

    Key built;
    bool hasBuilt = false;
    std::shared_ptr<Texture> texture;
    glm::vec2 blockPixels{0.0f};
};

}  // namespace Engine
