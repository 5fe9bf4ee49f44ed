/*
 * Checks text drawing from font lookup to the finished quad: glyph edges, centring, wrapping, best
 * fit, texture reuse and the errors for missing fonts. A label yields one quad whose texture holds
 * the whole text block. Drawing is what brings that texture and the chosen font size up to date,
 * so the tests call Draw() before reading cachedTexture() or cachedFontSize(). Two tests swap the
 * global log sink, and one also the resource root; both put them back before asserting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::Text;

class TextTest : public UIFixture {
protected:
    Text& MakeText(Engine::Rect rect, const std::string& content, int size) {
        auto& canvas = MakeCanvas("Canvas");
        auto& text = Place(canvas.gameObject(), "Label", rect).gameObject().AddComponent<Text>();
        text.text = content;
        text.fontSize = size;
        return text;
    }
    Engine::UIDrawList Draw() {
        Engine::UIDrawList list;
        Engine::UISystem::BuildDrawList(Engine::Screen::width, Engine::Screen::height, list);
        return list;
    }
};

TEST_F(TextTest, RendersAntiAliasedGlyphsThatFitTheirQuad) {
    Text& text = MakeText({100, 100, 800, 200}, "Quality Jg", 48);
    text.alignment = Engine::TextAnchor::MiddleCenter;
    Engine::UIDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    const Engine::UIQuad& quad = list.quads[0];
    const auto& texture = quad.texture;
    ASSERT_NE(texture, nullptr);
    // Whole pixels, one texel per pixel, centred in the rectangle.
    EXPECT_EQ(quad.corners[2] - quad.corners[0], glm::vec2(texture->width(), texture->height()));
    // A corner on whole pixels, with one texel per pixel, keeps the glyphs from being blurred by
    // resampling.
    EXPECT_EQ(quad.corners[0], glm::round(quad.corners[0]));
    // The rectangle spans y 100..300, so its middle is 200. One pixel is allowed because rounding
    // the corner can shift the block slightly.
    EXPECT_NEAR((quad.corners[0].y + quad.corners[2].y) / 2, 200, 1.0f);
    int partial = 0, solid = 0;
    bool inkInTopRow = false, inkInBottomRow = false;
    const Engine::Image& pixels = texture->pixels();
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            float alpha = pixels.GetPixel(x, y).a;
            // Each comparison adds 1 when it holds, so these are pixel counts.
            partial += alpha > 0.05f && alpha < 0.95f;
            solid += alpha >= 0.95f;
            // Row 0 is the bottom of the picture. Only alpha above 0.5 counts as ink, so a faint
            // soft edge in the outermost rows is accepted.
            inkInBottomRow = inkInBottomRow || (y == 0 && alpha > 0.5f);
            inkInTopRow = inkInTopRow || (y == pixels.height - 1 && alpha > 0.5f);
        }
    }
    EXPECT_GT(partial, 50);  // soft edges
    EXPECT_GT(solid, 200);
    // The descender of "Q", "J" and "g" and the tops of the capitals stay inside the block.
    EXPECT_FALSE(inkInBottomRow);
    EXPECT_FALSE(inkInTopRow);

    auto first = texture;
    // Drawn only for its effect on the cache, as is the second call after the text changes.
    Draw();
    EXPECT_EQ(text.cachedTexture(), first);  // unchanged text keeps its texture
    text.text = "Other";
    Draw();
    EXPECT_NE(text.cachedTexture(), first);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text& text = MakeText({0, 0, 300, 60}, "A rather long caption for the box", 14);
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    text.resizeTextMaxSize = 60;
    Engine::UIDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    // The size really used, which best fit picks between the minimum and maximum. Lying strictly
    // between 8 and 60 shows that the box decided it and not one of the limits.
    int chosen = text.cachedFontSize();
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 60);
    glm::vec2 size = list.quads[0].corners[2] - list.quads[0].corners[0];
    EXPECT_LE(size.x, 300);
    EXPECT_LE(size.y, 60);

    text.text = "Hi";
    Draw();
    EXPECT_GT(text.cachedFontSize(), chosen);  // a short text grows up to what the height allows
    EXPECT_LE(text.cachedFontSize(), 60);
}

TEST_F(TextTest, WrapsAtTheWidthAndKeepsLineBreaks) {
    // The text has one explicit break, so without wrapping it would be two lines, too low to pass
    // the height check of 90.
    Text& text = MakeText({0, 0, 200, 400}, "one two three four five\nsix", 30);
    Engine::UIDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_LE(text.cachedTexture()->width(), 200);
    EXPECT_GT(text.cachedTexture()->height(), 3 * 30);  // at least four lines
}

TEST_F(TextTest, AMissingFontIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> errors;
    // Keeps errors only, and copies each message into a string because the view need not outlive
    // the call.
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    Text& text = MakeText({0, 0, 200, 100}, "Hello", 20);
    text.fontFile = "/no/such/font.ttf";
    Engine::UIDrawList first = Draw();
    // The second draw meets the same missing font, but the failure is remembered and not reported
    // again.
    Engine::UIDrawList second = Draw();
    // Restored before the checks: a failed ASSERT leaves the test at once, and the sink would go
    // on referring to the local vector.
    Engine::Log::SetSink(previous);
    EXPECT_TRUE(first.quads.empty());
    EXPECT_TRUE(second.quads.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/no/such/font.ttf"), std::string::npos);
}

TEST_F(TextTest, EveryStyleFindsItsFontUnderTheResourceRoot) {
    for (auto style : {Text::FontStyle::Normal, Text::FontStyle::Bold, Text::FontStyle::Italic,
                       Text::FontStyle::BoldAndItalic}) {
        const std::string& path = Text::StyleFont(style);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(path.rfind("Fonts/", 0), 0u) << path;
        EXPECT_TRUE(Engine::Resources::Exists(path, ".ttf")) << path;
        EXPECT_NE(Engine::FontCache::Get(path, 20), nullptr) << path;
    }
    Text& text = MakeText({0, 0, 400, 100}, "Bold", 30);
    // Goes through the component as well, so the bold style must lead to a font that really draws.
    text.fontStyle = Text::FontStyle::Bold;
    EXPECT_EQ(Draw().quads.size(), 1u);
}

TEST_F(TextTest, AnAssetFolderWithoutTheFontsReportsTheResourcePath) {
    std::vector<std::string> errors;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    const auto root = Engine::Resources::Root();
    // Points lookups at a folder without the fonts. The root is global, so it is saved first and
    // put back right after the one lookup that should fail.
    Engine::Resources::SetRoot(testing::TempDir());
    // The outcome is kept in a flag and checked at the end, once the root and the sink are back in
    // place.
    const bool opened = Engine::FontCache::Get(Text::StyleFont(Text::FontStyle::Normal), 21) != nullptr;
    Engine::Resources::SetRoot(root);
    // Looked up again once the root is back.
    const bool reopened = Engine::FontCache::Get(Text::StyleFont(Text::FontStyle::Normal), 21) != nullptr;
    Engine::Log::SetSink(previous);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(reopened);
    // One error in all: the failed lookup reports once, and the successful one adds nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Fonts/DejaVuSans.ttf"), std::string::npos);
}

}  // namespace
