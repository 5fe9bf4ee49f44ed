/*
 * Checks the capture tools by looking at the pixels they produce and at how camera descriptions
 * are parsed. The fixture adds a graphics system to the headless application and points the
 * resource root at the capture fixtures; the camera and icon tests need neither and run as plain
 * tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Error.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "tests/support/HeadlessTest.h"
#include "tools/capture/IconCanvas.h"
#include "tools/capture/InterfaceIcons.h"
#include "tools/capture/TemplateCapture.h"

namespace {

class CaptureTest : public HeadlessTest {
protected:
    // The application must exist before graphics are installed on it. When no context can be made,
    // the skip ends SetUp and the test body does not run, so bodies may use `graphics` without a
    // null check.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be created (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
        Engine::RenderComponents::Register();
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/capture");
    }
    // The resource root is shared by the whole process, and this also runs after a skip, so later
    // tests find the normal assets again.
    void TearDown() override {
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
        HeadlessTest::TearDown();
    }
    Engine::GraphicsSystem* graphics = nullptr;
};

TEST_F(CaptureTest, TemplatePictureIsClearRoundTheModelAndOpaqueOnIt) {
    Capture::TemplateCapture capture(graphics->renderer());
    for (const char* view : {"iso", "top", "front"}) {
        const Engine::Image picture =
            capture.RenderTemplate("Prefabs/Crate", {96, 64}, *Capture::CameraSpec::Parse(view));
        // Sizes are asserted first because the pixel reads below rely on them.
        ASSERT_EQ(picture.width, 96) << view;
        ASSERT_EQ(picture.height, 64) << view;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{95, 0}, std::pair{0, 63}, std::pair{95, 63}}) {
            EXPECT_EQ(picture.GetPixel(x, y).a, 0.0f) << view << " corner " << x << "," << y;
        }
        const Engine::Color centre = picture.GetPixel(48, 32);
        EXPECT_GT(centre.a, 0.99f) << view;
        EXPECT_GT(centre.r + centre.b, 0.2f) << view;  // lit, not black
    }
    // The model is gone again, so the next picture holds only its own template.
    EXPECT_EQ(Engine::GameObject::Find("Crate"), nullptr);
    EXPECT_THROW(capture.RenderTemplate("Prefabs/Missing", {32, 32}, {}), Engine::Error);
}

TEST(CameraSpecTest, ReadsNamedViewsAndNumbers) {
    EXPECT_EQ(Capture::CameraSpec::Parse("top")->pitch, 90.0f);
    const auto angles = Capture::CameraSpec::Parse("30,45,20");
    // Three numbers are angles, with yaw second and field of view third, and leave the position
    // unset. With five, the first three are the position.
    ASSERT_TRUE(angles);
    EXPECT_EQ(angles->yaw, 45.0f);
    EXPECT_EQ(angles->fieldOfView, 20.0f);
    EXPECT_FALSE(angles->position);
    const auto placed = Capture::CameraSpec::Parse("1,2,3,10,20");
    ASSERT_TRUE(placed && placed->position);
    EXPECT_EQ(placed->position->z, 3.0f);
    // Covers an empty text, an unknown name, counts of 1, 4 and 7, and a part that is not a
    // number.
    for (const char* bad : {"", "side", "1", "1,2,3,4", "1,x", "1,2,3,4,5,6,7"}) {
        EXPECT_FALSE(Capture::CameraSpec::Parse(bad)) << bad;
    }
}

TEST(InterfaceIconsTest, EveryIconIsClearAtItsCornersAndDrawnInItsMiddle) {
    for (const auto& icon : Capture::InterfaceIcons()) {
        Capture::IconCanvas canvas(icon.width, icon.height);
        icon.paint(canvas);
        const Engine::Image& image = canvas.image();
        EXPECT_EQ(image.GetPixel(0, 0).a, 0.0f) << icon.resourcePath;
        EXPECT_EQ(image.GetPixel(icon.width - 1, icon.height - 1).a, 0.0f) << icon.resourcePath;
        float covered = 0;
        // Adds up alpha over the middle half each way, a quarter of the area. For a 64 x 64 icon
        // that is 1024 pixels, whose alpha must sum to more than 256.
        for (int y = icon.height / 4; y < icon.height * 3 / 4; ++y) {
            for (int x = icon.width / 4; x < icon.width * 3 / 4; ++x) {
                covered += image.GetPixel(x, y).a;
            }
        }
        EXPECT_GT(covered / float(icon.width * icon.height / 4), 0.25f) << icon.resourcePath;
    }
}

}  // namespace
