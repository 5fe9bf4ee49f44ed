/*
 * Checks how a sliced image is cut into up to nine quads: their sizes, texture coordinates,
 * colours and number. Panel() builds a fresh canvas with one bordered image, Draw() turns the
 * scene into a draw list, and the tests index its quads as row * 3 + column. The last test loads
 * the same settings from a JSON template and reads them back from the component instead of
 * drawing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "engine/resources/Templates.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::Rect;
using Engine::UIImage;

// A 32 x 32 panel picture with 8-pixel borders, drawn sliced at several sizes.
class NineSliceTest : public UIFixture {
protected:
    UIImage& Panel(Rect rect) {
        auto& canvas = MakeCanvas("Canvas");
        auto& image = PlaceImage(canvas.gameObject(), "Panel", rect);
        image.sprite =
            Engine::Sprite::Create(std::make_shared<Engine::Texture>(Engine::Image(32, 32)), {0, 0, 32, 32});
        image.type = UIImage::Type::Sliced;
        image.border = {8, 8, 8, 8};
        return image;
    }
    // Draws at 2400 x 1080, where the canvas scale is 1, so quad corners can be compared directly
    // with canvas units.
    static Engine::UIDrawList Draw() {
        Engine::UIDrawList list;
        Engine::UISystem::BuildDrawList(2400, 1080, list);
        return list;
    }
    // Corner 0 is the lower left and corner 2 the upper right, so the difference is width and
    // height.
    static glm::vec2 Size(const Engine::UIQuad& quad) { return quad.corners[2] - quad.corners[0]; }
};

TEST_F(NineSliceTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    for (glm::vec2 size : {glm::vec2(100, 50), glm::vec2(400, 300), glm::vec2(1000, 40)}) {
        Panel({50, 60, size.x, size.y});
        const Engine::UIDrawList list = Draw();
        // Stops the test before the fixed indices below are used on a shorter list.
        ASSERT_EQ(list.quads.size(), 9u);
        // Rows from the bottom, columns from the left.
        for (int cell : {0, 2, 6, 8}) {
            EXPECT_EQ(Size(list.quads[cell]), glm::vec2(8, 8)) << "corner " << cell << " at " << size.x;
        }
        // Cell 1 is the bottom edge, 3 the left edge and 4 the centre. For the 100 x 50 panel they
        // measure 84 x 8, 8 x 34 and 84 x 34.
        EXPECT_EQ(Size(list.quads[1]), glm::vec2(size.x - 16, 8));
        EXPECT_EQ(Size(list.quads[3]), glm::vec2(8, size.y - 16));
        EXPECT_EQ(Size(list.quads[4]), size - glm::vec2(16));
        EXPECT_EQ(list.quads[0].corners[0], glm::vec2(50, 60));
        EXPECT_EQ(list.quads[8].corners[2], glm::vec2(50, 60) + size);
        // Corners sample only the picture's corners: a quarter of 32 texels.
        EXPECT_EQ(list.quads[0].uvMin, glm::vec2(0.0f));
        EXPECT_EQ(list.quads[0].uvMax, glm::vec2(0.25f));
        EXPECT_EQ(list.quads[4].uvMin, glm::vec2(0.25f));
        EXPECT_EQ(list.quads[4].uvMax, glm::vec2(0.75f));
        // Panel() makes a new canvas on each pass; if the old one stayed, its nine quads would be
        // drawn too and the count would be 18.
        Engine::GameObject::DestroyImmediate(Engine::GameObject::Find("Canvas"));
    }
}

TEST_F(NineSliceTest, ScaleTintHollowCentreAndTooSmallRectangles) {
    UIImage& image = Panel({0, 0, 200, 100});
    image.borderScale = 2.0f;
    image.color = Engine::Color(1.0f, 0.5f, 0.5f);
    image.tint = Engine::Color(0.5f, 1.0f, 1.0f);
    Engine::UIDrawList list = Draw();
    ASSERT_EQ(list.quads.size(), 9u);
    EXPECT_EQ(Size(list.quads[0]), glm::vec2(16, 16));
    // Colour and tint multiply per channel: red is 1.0 * 0.5 and green 0.5 * 1.0, so ignoring
    // either factor would fail one of the two checks.
    EXPECT_FLOAT_EQ(list.quads[4].color.r, 0.5f);
    EXPECT_FLOAT_EQ(list.quads[4].color.g, 0.5f);

    image.fillCenter = false;
    list = Draw();
    EXPECT_EQ(list.quads.size(), 8u);

    // Narrower than both borders: they shrink in proportion and the middle column vanishes.
    image.fillCenter = true;
    image.borderScale = 1.0f;
    // Two borders of 8 need 16 but only 10 is available, so each shrinks to 8 * 10 / 16 = 5. The
    // height of 100 has room, so the borders stay 8 high, and three rows of two columns leave 6
    // quads.
    image.rectTransform()->sizeDelta = {10, 100};
    list = Draw();
    ASSERT_EQ(list.quads.size(), 6u);
    EXPECT_EQ(Size(list.quads[0]), glm::vec2(5, 8));
}

TEST_F(NineSliceTest, TemplatesSetTheSlicingOnTheImage) {
    const auto tree = nlohmann::ordered_json::parse(R"({
        "name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Panel", "rectTransform": {}, "components": [
            {"type": "Image", "imageType": 2, "border": [6, 4, 6, 10], "borderScale": 1.5, "fillCenter": false}]}]
    })");
    Engine::GameObject& root = Engine::Templates::InstantiateJson(tree, nullptr, "test panel");
    auto* image = root.FindChild("Panel")->GetComponent<UIImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, UIImage::Type::Sliced);
    // The second and fourth values differ, so mixing up those two sides would show.
    EXPECT_EQ(image->border, glm::vec4(6, 4, 6, 10));
    EXPECT_FLOAT_EQ(image->borderScale, 1.5f);
    EXPECT_FALSE(image->fillCenter);
}

}  // namespace
