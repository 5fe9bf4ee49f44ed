/*
 * Builds one sheet of widgets on a canvas, draws it through the OpenGL renderer and checks a few
 * pixels of the captured picture. The fixture installs the graphics system on top of the headless
 * application; the test then places its elements in canvas units, runs frames, builds the draw
 * list, renders and captures, in that order. The sample points are worked out by hand from the
 * element rectangles, so moving or resizing the title or the slider means moving its samples too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/GraphicsSystem.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Text;

// Draws a sheet of widgets through the real renderer on SDL's offscreen driver.
class UIRenderTest : public UIFixture {
protected:
    // The base set-up has to run first, because the graphics system is installed on the app it
    // prepares. Its 2400 x 1080 screen size is then replaced by that of the real drawable, which
    // may differ.
    void SetUp() override {
        UIFixture::SetUp();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            // The skip returns from SetUp and keeps the test body from running, so the body can
            // use graphics without a null check.
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        glm::ivec2 size = graphics->window().drawableSize();
        Engine::Screen::width = size.x;
        Engine::Screen::height = size.y;
    }

    // The rectangle is measured from the parent's lower left corner. The title check counts pixels
    // with red below 0.4 and so depends on this dark default colour; callers that want light text
    // overwrite it through the returned reference.
    static Text& Label(GameObject& parent, const std::string& content, Engine::Rect rect, int size,
                       Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft) {
        auto& text = Place(parent, "Label", rect).gameObject().AddComponent<Text>();
        text.text = content;
        text.fontSize = size;
        text.alignment = alignment;
        text.color = Color(0.1f, 0.1f, 0.15f);
        return text;
    }

    Engine::GraphicsSystem* graphics = nullptr;
};

TEST_F(UIRenderTest, WidgetSheetDrawsOffscreen) {
    auto& canvas = MakeCanvas("Canvas");
    GameObject& root = canvas.gameObject();
    PlaceImage(root, "Backdrop", {0, 0, 2400, 1080}).color = Color(0.2f, 0.45f, 0.6f);
    // Children of the panel are offset by its corner at (200, 100). The slider track at (320, 465)
    // therefore starts at (520, 565) on the canvas, which is where the 520 in the pixel checks
    // comes from.
    auto& panel = PlaceImage(root, "Panel", {200, 100, 1000, 880});
    panel.color = Color(0.95f, 0.93f, 0.88f);
    GameObject& sheet = panel.gameObject();

    // On the canvas this box spans y 840 to 950, so the row of samples at y 900 runs through the
    // letters.
    Text& title =
        Label(sheet, "Settings & Stage Jqy", {40, 740, 920, 110}, 40, Engine::TextAnchor::MiddleCenter);
    title.fontStyle = Text::FontStyle::Bold;
    title.resizeTextForBestFit = true;
    title.resizeTextMaxSize = 90;

    auto& buttonImage = PlaceImage(sheet, "Button", {60, 560, 400, 130});
    buttonImage.color = Color(0.95f, 0.55f, 0.2f);
    buttonImage.gameObject().AddComponent<Engine::Button>();
    Text& buttonText =
        Label(buttonImage.gameObject(), "Start", {0, 0, 400, 130}, 56, Engine::TextAnchor::MiddleCenter);
    buttonText.color = Color::white();
    auto& disabled = PlaceImage(sheet, "Disabled", {520, 560, 400, 130});
    // The image colour equals that of the Start button, so a different shade in the picture comes
    // from the button's state and not from its image.
    disabled.color = Color(0.95f, 0.55f, 0.2f);
    disabled.gameObject().AddComponent<Engine::Button>().interactable = false;
    Label(disabled.gameObject(), "Locked", {0, 0, 400, 130}, 56, Engine::TextAnchor::MiddleCenter).color =
        Color::white();

    Label(sheet, "Music", {60, 440, 250, 80}, 44);
    auto& track = PlaceImage(sheet, "Slider", {320, 465, 600, 30});
    track.color = Color(0.7f, 0.7f, 0.7f);
    auto& fill = PlaceImage(track.gameObject(), "Fill", {0, 0, 0, 0});
    fill.rectTransform()->Stretch();
    fill.color = Color(0.3f, 0.75f, 0.35f);
    auto& handleArea = Place(track.gameObject(), "HandleArea", {0, 0, 0, 0});
    handleArea.Stretch();
    auto& handle = PlaceImage(handleArea.gameObject(), "Handle", {0, 0, 50, 70});
    handle.rectTransform()->pivot = {0.5f, 0.5f};
    handle.rectTransform()->anchoredPosition = {0, 0};
    handle.color = Color(0.25f, 0.25f, 0.3f);
    auto& slider = track.gameObject().AddComponent<Engine::Slider>();
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    // Both rects are assigned before the value is set, so the slider already has them when it
    // changes. At 0.65 the fill covers 390 of the track's 600 units and ends at canvas x 910.
    slider.SetValue(0.65f);

    auto& box = PlaceImage(sheet, "Toggle", {60, 330, 70, 70});
    box.color = Color(0.3f, 0.3f, 0.35f);
    // A margin of 12 on both sides of 46 units centres the check in its box of 70.
    auto& check = PlaceImage(box.gameObject(), "Check", {12, 12, 46, 46});
    check.color = Color(0.3f, 0.85f, 0.4f);
    auto& toggle = box.gameObject().AddComponent<Engine::Toggle>();
    toggle.graphic = &check;
    Label(sheet, "Sound effects", {160, 325, 500, 80}, 44);

    auto& viewport = PlaceImage(sheet, "List", {60, 30, 880, 270});
    viewport.color = Color(0.85f, 0.83f, 0.78f);
    viewport.gameObject().AddComponent<Engine::RectMask>();
    viewport.gameObject().AddComponent<Engine::ScrollRect>();
    auto& content = Place(viewport.gameObject(), "Content", {0, 0, 880, 270});
    // Anchored to the viewport's top edge with the pivot at its own top, the content hangs
    // downwards. It is 600 tall in a viewport of 270, so the lower 330 units lie outside the mask.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 600};
    content.anchoredPosition = {0, 0};
    auto& rows = content.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    rows.spacing = 10;
    rows.padding = {10, 10, 10, 10};
    rows.childControlWidth = rows.childControlHeight = true;
    rows.childForceExpandHeight = false;
    // Five rows of 100, four gaps of 10 and the padding of 10 above and below take 560 of the 600
    // units. The third row spans 230 to 330 from the top, so the mask cuts through it.
    for (int i = 0; i < 5; ++i) {
        auto& row = PlaceImage(content.gameObject(), "Row", {0, 0, 10, 10});
        row.color = i % 2 ? Color(0.97f, 0.97f, 0.97f) : Color(0.9f, 0.92f, 1.0f);
        row.gameObject().AddComponent<Engine::LayoutElement>().preferredHeight = 100;
        auto& text = Label(row.gameObject(), "Stage " + std::to_string(i + 1) + " - Beginner, normal",
                           {0, 0, 0, 0}, 40);
        text.rectTransform()->Stretch();
        text.rectTransform()->pivot = {0.5f, 0.5f};
        // With stretched anchors the size is relative to the row: 40 units narrower, which the
        // centred pivot splits into 20 on the left and 20 on the right.
        text.rectTransform()->sizeDelta = {-40, 0};
    }

    RunFrames(2);
    glm::ivec2 size = graphics->window().drawableSize();
    // The interface must be built into the renderer's list before RenderFrame draws it, and the
    // capture has to follow the drawing.
    Engine::UISystem::BuildDrawList(size.x, size.y, graphics->ui());
    graphics->RenderFrame();
    Engine::Image frame = graphics->CaptureFrame();
    const auto file = std::filesystem::path(testing::TempDir()) / "ui_sheet.png";
    // Saved ahead of the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(frame.SavePng(file));
    std::printf("interface sheet: %s\n", file.c_str());

    // The title's glyphs darken the panel's centre line; the slider's fill stops at 65 %.
    float scale = canvas.scaleFactor();
    // Takes canvas units with y upwards and scales them to pixels of the captured frame.
    auto pixel = [&](float x, float y) {
        return frame.GetPixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    int dark = 0;
    for (float x = 400; x < 1000; x += 2) {
        dark += pixel(x, 900).r < 0.4f;
    }
    EXPECT_GT(dark, 20);
    // The samples sit at 30 % (x 700) and 85 % (x 1030) of the track, either side of the fill's
    // end at 910 and clear of the 50 wide handle there. The fill is clearly greener than red,
    // while the bare track is grey with equal channels.
    Color filled = pixel(520 + 0.3f * 600, 580);
    Color empty = pixel(520 + 0.85f * 600, 580);
    EXPECT_GT(filled.g, filled.r + 0.2f);
    EXPECT_NEAR(empty.g, empty.r, 0.05f);
}

}  // namespace
