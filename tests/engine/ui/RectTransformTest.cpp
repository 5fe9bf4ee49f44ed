/*
 * Checks how anchors, pivot, offsets, local position and scale combine into a world rectangle, and
 * how the canvas scaler fits its reference size into a window. Most tests hang a child under the
 * same 400 x 200 parent, set its fields and compare WorldRect() with numbers worked out by hand.
 * The parent's corner is away from the origin, so a calculation that forgets the parent's position
 * fails.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;

class RectTransformTest : public UIFixture {
protected:
    // A 400 x 200 parent with its lower-left corner at (100, 50) of the canvas.
    RectTransform& Parent() {
        auto& canvas = MakeCanvas("Canvas");
        app->RunFrame();
        return Place(canvas.gameObject(), "Parent", {100, 50, 400, 200});
    }
    static RectTransform& Child(RectTransform& parent) {
        // Asking for TransformKind::Rect is what makes the cast below valid. The child is left at
        // its default placement for the test to set.
        auto& object = Engine::GameObject::Create("Child", &parent.gameObject(), Engine::TransformKind::Rect);
        return static_cast<RectTransform&>(object.transform());
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndStretchPlaceTheRectangle) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // The size is the anchor span times the parent's size plus sizeDelta. The pivot then lies at
    // the matching point between the anchors, moved by anchoredPosition. For "stretched with
    // margins" that gives 400 - 20 by 200 - 40, centred on (300, 150), so the corner is (110, 70).
    // For "left half" the span is 200 wide and the pivot sits at x 300, so the left edge is 100.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {"top-left corner, pivot at its top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {50, 30},
         {110, 200, 50, 30}},
        {"bottom-right, offset", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 20}, {435, 55, 60, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 70, 380, 160}},
        {"stretched, pivot corner, shifted", {0, 0}, {1, 1}, {0, 0}, {15, 0}, {0, 0}, {115, 50, 400, 200}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
        {"left half, pivot right", {0, 0}, {0.5f, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {100, 50, 200, 200}},
    };
    RectTransform& parent = Parent();
    for (const Case& c : cases) {
        RectTransform& child = Child(parent);
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchoredPosition;
        child.sizeDelta = c.sizeDelta;
        Rect world = child.WorldRect();
        // The case's text goes into the message, since all the cases share these four checks.
        EXPECT_NEAR(world.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(world.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_NEAR(world.width, c.expected.width, 1e-3f) << c.what;
        EXPECT_NEAR(world.height, c.expected.height, 1e-3f) << c.what;
    }
}

TEST_F(RectTransformTest, ParentScaleAndPivotCarryToChildren) {
    RectTransform& parent = Parent();
    parent.pivot = {0.5f, 0.5f};
    // The parent covers 100..500 by 50..250, so its middle is (300, 150); moving the pivot there
    // needs this position to keep the rectangle where it was.
    parent.anchoredPosition = {300, 150};  // centre unchanged
    parent.SetLocalScale({2, 0.5f, 1});
    RectTransform& child = Child(parent);
    // Pins the child's upper right corner to the parent's, at (700, 200) after scaling. Its 40 x
    // 40 becomes 80 x 20, so the lower left corner is (620, 180).
    child.anchorMin = child.anchorMax = {1, 1};
    child.pivot = {1, 1};
    child.sizeDelta = {40, 40};
    // The parent spans x 100..500 around 300, scaled to -100..700; y 50..250 around 150, to 100..200.
    Rect world = child.WorldRect();
    EXPECT_NEAR(world.x, 620, 1e-3f);
    EXPECT_NEAR(world.y, 180, 1e-3f);
    EXPECT_NEAR(world.width, 80, 1e-3f);
    EXPECT_NEAR(world.height, 20, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsAndSizeWithAnchorsRoundTrip) {
    RectTransform& child = Child(Parent());
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 0};
    // An off-centre pivot makes the conversion between offsets and position depend on the pivot,
    // which a symmetric one could hide.
    child.pivot = {0.25f, 0.5f};
    child.SetOffsets({10, 5}, {-30, 45});
    EXPECT_EQ(child.offsetMin(), glm::vec2(10, 5));
    EXPECT_EQ(child.offsetMax(), glm::vec2(-30, 45));
    // The anchors span the parent's 400, less 10 on the left and 30 on the right.
    EXPECT_NEAR(child.WorldRect().width, 360, 1e-3f);
    // Passing true sets the width. The anchors stay stretched, so the requested 100 has to be
    // reached against their span of 400.
    child.SetSizeWithCurrentAnchors(true, 100);
    EXPECT_NEAR(child.rect().width, 100, 1e-3f);
}

TEST_F(RectTransformTest, LocalPositionOffsetsTheAnchoredPlacement) {
    RectTransform& child = Child(Parent());
    child.sizeDelta = {10, 10};
    // Compares before and after instead of fixed numbers, so the test does not depend on the
    // default anchors.
    Rect before = child.WorldRect();
    child.SetLocalPosition({30, -20, 0});
    EXPECT_EQ(child.WorldRect().min(), before.min() + glm::vec2(30, -20));
}

TEST_F(RectTransformTest, CanvasScalerFitsTheReferenceIntoTheWindow) {
    struct Case {
        int width, height;
        float scale;
        glm::vec2 canvasSize;
    };
    // The scale is the smaller of width / 2400 and height / 1080, and the canvas size is the
    // window divided by it. At 1920 x 1080 that is 0.8, so the canvas is 1080 / 0.8 = 1350 high;
    // at 2880 x 1080 it is 1.0, not 1.2.
    const Case cases[] = {
        {2400, 1080, 1.0f, {2400, 1080}},
        {1200, 540, 0.5f, {2400, 1080}},
        {1920, 1080, 0.8f, {2400, 1350}},  // narrower than the reference: width matches
        {2880, 1080, 1.0f, {2880, 1080}},  // wider: height matches
    };
    auto& canvas = MakeCanvas("Canvas");
    app->RunFrame();
    for (const Case& c : cases) {
        // One canvas serves all the cases, so each call must replace the previous scale rather
        // than build on it.
        canvas.ApplyScaler(c.width, c.height);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.width << "x" << c.height;
        Rect world = canvas.rectTransform()->WorldRect();
        EXPECT_EQ(world.min(), glm::vec2(0.0f));
        EXPECT_NEAR(world.width, c.canvasSize.x, 1e-2f);
        EXPECT_NEAR(world.height, c.canvasSize.y, 1e-2f);
    }
}

}  // namespace
