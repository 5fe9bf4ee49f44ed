/*
 * Checks the rectangles that layout groups give their children, the clip rectangles that masks put
 * on quads, and how buttons, sliders and toggles react to the pointer. Layout tests place children
 * with throwaway or fixed sizes, run UISystem::UpdateLayout and then read the world rectangles.
 * Widget tests drive the fixture's mouse and look at tints, reported values and enabled flags.
 * Coordinates are x, y, width, height with y pointing up, so the first row or column entry has the
 * largest y.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;

class LayoutAndWidgetsTest : public UIFixture {
protected:
    // The group sits at the canvas origin, so expected world rectangles can be written as if they
    // were local to it.
    RectTransform& Group() {
        auto& canvas = MakeCanvas("Canvas");
        return Place(canvas.gameObject(), "Group", {0, 0, 1000, 500});
    }
    static void ExpectRect(const RectTransform& rect, Rect expected) {
        Rect world = rect.WorldRect();
        EXPECT_NEAR(world.x, expected.x, 1e-3f) << rect.name();
        EXPECT_NEAR(world.y, expected.y, 1e-3f) << rect.name();
        EXPECT_NEAR(world.width, expected.width, 1e-3f) << rect.name();
        EXPECT_NEAR(world.height, expected.height, 1e-3f) << rect.name();
    }
};

TEST_F(LayoutAndWidgetsTest, HorizontalRowSpacesPadsAndShares) {
    RectTransform& group = Group();
    auto& row = group.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row.padding = {10, 10, 20, 20};
    row.spacing = 20;
    row.childControlWidth = row.childControlHeight = true;
    // With forced expansion off, spare width goes by flexibleWidth alone: A keeps its preferred
    // 100 while B, with a flexible width of 1, grows.
    row.childForceExpandWidth = false;
    auto& a = Place(group.gameObject(), "A", {0, 0, 1, 1});
    a.gameObject().AddComponent<Engine::LayoutElement>().preferredWidth = 100;
    auto& b = Place(group.gameObject(), "B", {0, 0, 1, 1});
    auto& flexible = b.gameObject().AddComponent<Engine::LayoutElement>();
    flexible.preferredWidth = 100;
    flexible.flexibleWidth = 1;
    auto& ignored = Place(group.gameObject(), "Ignored", {5, 5, 10, 10});
    ignored.gameObject().AddComponent<Engine::LayoutElement>().ignoreLayout = true;
    // The width left over is 1000 - 20 padding - 20 spacing - 200 preferred = 760, so B becomes
    // 100 + 760 = 860 wide. It starts at 10 + 100 + 20 = 130 and ends at 990, so the ignored child
    // costs neither width nor spacing.
    Engine::UISystem::UpdateLayout(2400, 1080);
    ExpectRect(a, {10, 20, 100, 460});
    ExpectRect(b, {130, 20, 860, 460});  // takes all the free width
    ExpectRect(ignored, {5, 5, 10, 10});
}

TEST_F(LayoutAndWidgetsTest, VerticalColumnAlignsUnstretchedChildren) {
    RectTransform& group = Group();
    auto& column = group.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.spacing = 10;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    // The block is 100 + 10 + 50 = 160 high and rests on the group's bottom edge: B at 0 and A,
    // the first child, above it at 60. Each child is centred by its own width, giving x = (1000 -
    // 200) / 2 = 400 for A and 300 for B.
    column.childAlignment = Engine::TextAnchor::LowerCenter;
    auto& a = Place(group.gameObject(), "A", {0, 0, 200, 100});
    auto& b = Place(group.gameObject(), "B", {0, 0, 400, 50});
    Engine::UISystem::UpdateLayout(2400, 1080);
    ExpectRect(a, {400, 60, 200, 100});
    ExpectRect(b, {300, 0, 400, 50});
    // The widest child gives the width; heights and spacing add up for the height.
    EXPECT_EQ(column.PreferredSize(), glm::vec2(400, 160));
}

TEST_F(LayoutAndWidgetsTest, GridFillsRowsFromTheUpperLeft) {
    RectTransform& group = Group();
    auto& grid = group.gameObject().AddComponent<Engine::GridLayoutGroup>();
    grid.cellSize = {200, 100};
    grid.spacing = {10, 20};
    grid.constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Columns step by 200 + 10, so the fourth starts at 630. The top row lies at 500 - 100 = 400,
    // and the fifth cell wraps to 400 - 100 - 20 = 280.
    grid.constraintCount = 4;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&Place(group.gameObject(), "Cell" + std::to_string(i), {0, 0, 1, 1}));
    }
    Engine::UISystem::UpdateLayout(2400, 1080);
    ExpectRect(*cells[0], {0, 400, 200, 100});
    ExpectRect(*cells[3], {630, 400, 200, 100});
    ExpectRect(*cells[4], {0, 280, 200, 100});
    // Four columns need 4 * 200 + 3 * 10 = 830, two rows 2 * 100 + 20 = 220.
    EXPECT_EQ(grid.PreferredSize(), glm::vec2(830, 220));
}

TEST_F(LayoutAndWidgetsTest, MasksClipTheirChildrensQuads) {
    auto& canvas = MakeCanvas("Canvas");
    auto& window = PlaceImage(canvas.gameObject(), "Window", {100, 100, 200, 200});
    window.gameObject().AddComponent<Engine::RectMask>();
    PlaceImage(window.gameObject(), "Inside", {0, 0, 500, 500});
    PlaceImage(canvas.gameObject(), "Outside", {0, 0, 500, 500});
    Engine::UIDrawList list;
    Engine::UISystem::BuildDrawList(1200, 540, list);  // half scale
    // Quads come parent first, then its child, then the later sibling: Window, Inside, Outside.
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[1].clip, (Rect{50, 50, 100, 100}));
    // The quad itself is not cut: Inside reaches 100 + 500 = 600 on the canvas, 300 pixels at half
    // scale. Only its clip carries the mask, here 50..150.
    EXPECT_EQ(list.quads[1].corners[2], glm::vec2(300, 300));
    // An element under no mask gets a clip so large that it cuts nothing.
    EXPECT_GT(list.quads[2].clip.width, 1e8f);
}

TEST_F(LayoutAndWidgetsTest, ButtonTintFollowsItsState) {
    auto& canvas = MakeCanvas("Canvas");
    auto& image = PlaceImage(canvas.gameObject(), "Button", {0, 0, 200, 100});
    auto& button = image.gameObject().AddComponent<Engine::Button>();
    // Without a fade the tint reaches its target at once, so exact colours can be compared after
    // each step.
    button.colors.fadeDuration = 0;
    RunFrames(1);
    EXPECT_EQ(image.tint, button.colors.normalColor);
    MouseMove({50, 50});
    EXPECT_EQ(image.tint, button.colors.highlightedColor);
    MouseDown({50, 50});
    EXPECT_EQ(image.tint, button.colors.pressedColor);
    MouseUp({50, 50});
    // The pointer still rests on the button, so this also shows that the disabled colour wins over
    // the highlighted one.
    button.interactable = false;
    RunFrames(1);
    EXPECT_EQ(image.tint, button.colors.disabledColor);
}

TEST_F(LayoutAndWidgetsTest, SliderFollowsThePointerAndToggleFlips) {
    auto& canvas = MakeCanvas("Canvas");
    auto& track = PlaceImage(canvas.gameObject(), "Slider", {100, 0, 400, 50});
    auto& fill = Place(track.gameObject(), "Fill", {0, 0, 0, 0});
    fill.Stretch();
    auto& slider = track.gameObject().AddComponent<Engine::Slider>();
    slider.fillRect = &fill;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });
    // The track spans x 100..500, so pressing at 200 already sets (200 - 100) / 400 = 0.25, and
    // the move to 400 gives 0.75. The release at the same place reports no third value.
    MouseDown({200, 25});
    MouseMove({400, 25});
    MouseUp({400, 25});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
    EXPECT_NEAR(values[1], 0.75f, 1e-4f);
    // Three quarters of the 400 wide track.
    EXPECT_NEAR(fill.WorldRect().width, 300, 1e-3f);
    // Values beyond the upper end are clamped, so 5 becomes 1.
    slider.SetValue(5);
    EXPECT_EQ(slider.value(), 1.0f);

    auto& box = PlaceImage(canvas.gameObject(), "Toggle", {600, 0, 50, 50});
    auto& check = PlaceImage(box.gameObject(), "Check", {0, 0, 50, 50});
    auto& toggle = box.gameObject().AddComponent<Engine::Toggle>();
    toggle.graphic = &check;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The tap lands on Check, which covers the box, and reaches the Toggle on its parent. The
    // first change reported is false, so the toggle started switched on; turning it off disables
    // the check image.
    Tap({610, 10});
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(check.enabled());
}

}  // namespace
