/*
 * Checks elements that follow world points, gauges and rising text by reading the quads of the
 * draw list, with no renderer involved. The anchor tests move or remove the target and then build
 * a list with no frame in between, so they rely on the anchor updating while the list is built.
 * The rising text depends on time instead and is stepped with RunFrames. Expected positions come
 * from the camera's own projection, scaled to the window.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/RiseAndFade.h"
#include "engine/ui/WorldAnchor.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::GameObject;

// A camera at the origin looking along +Z, and a label over a target in front of it.
class WorldAnchorTest : public UIFixture {
protected:
    // The followed point is the target's position plus one unit up, so it starts at (1, 1, 10).
    // The centred pivot puts the middle of the label on that point, not its corner.
    void SetUp() override {
        UIFixture::SetUp();
        camera = &GameObject::Create("Camera").AddComponent<Engine::Camera>();
        target = &GameObject::Create("Enemy");
        target->transform().SetPosition({1.0f, 0.0f, 10.0f});
        auto& canvas = MakeCanvas("WorldUI");
        auto& label = Place(canvas.gameObject(), "Status", {0, 0, 40, 20});
        label.pivot = glm::vec2(0.5f);
        image = &label.gameObject().AddComponent<Engine::UIImage>();
        anchor = &label.gameObject().AddComponent<Engine::WorldAnchor>();
        anchor->Follow(target->transform(), {0.0f, 1.0f, 0.0f});
    }
    // Each call starts from an empty list and returns it by value, so quads of an earlier state
    // can't leak into a later check. Anchor state such as isShown is read after this call.
    Engine::UIDrawList Draw() {
        Engine::UIDrawList list;
        Engine::UISystem::BuildDrawList(Engine::Screen::width, Engine::Screen::height, list);
        return list;
    }
    // Where the camera shows a world point, in window pixels.
    glm::vec2 Expected(glm::vec3 world) const {
        // The camera answers in its own pixels, which need not match the window: with a camera
        // 1200 pixels wide, x would be doubled to fit 2400. The conversion to a 2D vector drops
        // the depth.
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return glm::vec2(screen) *
               glm::vec2(2400.0f / float(camera->pixelWidth), 1080.0f / float(camera->pixelHeight));
    }

    Engine::Camera* camera = nullptr;
    GameObject* target = nullptr;
    Engine::UIImage* image = nullptr;
    Engine::WorldAnchor* anchor = nullptr;
};

TEST_F(WorldAnchorTest, CentresTheElementOnTheProjectedPointAndFollowsIt) {
    for (glm::vec3 position : {glm::vec3(1, 0, 10), glm::vec3(-3, 2, 6), glm::vec3(0.5f, -1, 30)}) {
        target->transform().SetPosition(position);
        const Engine::UIDrawList list = Draw();
        ASSERT_EQ(list.quads.size(), 1u);
        // Corners 0 and 2 are diagonal opposites, so their average is the centre of the quad.
        const glm::vec2 centre = (list.quads[0].corners[0] + list.quads[0].corners[2]) * 0.5f;
        const glm::vec2 expected = Expected(position + glm::vec3(0, 1, 0));
        EXPECT_NEAR(centre.x, expected.x, 0.01f);
        EXPECT_NEAR(centre.y, expected.y, 0.01f);
        EXPECT_TRUE(anchor->isShown());
    }
    // The screen offset adds in canvas units (one pixel each at this window size).
    anchor->screenOffset = {0.0f, 25.0f};
    const Engine::UIDrawList raised = Draw();
    // The loop leaves the target at (0.5, -1, 30), and the world offset of one unit up makes that
    // (0.5, 0, 30).
    const glm::vec2 expected = Expected(glm::vec3(0.5f, 0, 30));
    EXPECT_NEAR((raised.quads[0].corners[0].y + raised.quads[0].corners[2].y) * 0.5f, expected.y + 25.0f,
                0.01f);
}

// CaseName uses these values as indexes into its table of names, so a new case needs a name at the
// same position there and an entry in the instantiation.
enum class Case { BehindCamera, TargetInactive, TargetDestroyed, NoTarget };

class WorldAnchorHidingTest : public WorldAnchorTest, public testing::WithParamInterface<Case> {};

TEST_P(WorldAnchorHidingTest, HidesTheElementAndItsChildrenAndTakesNoHits) {
    auto& child = Place(image->gameObject(), "Number", {0, 0, 10, 10});
    child.gameObject().AddComponent<Engine::UIImage>();
    // Both quads must be there beforehand, or the empty list further down would prove nothing
    // about the case.
    ASSERT_EQ(Draw().quads.size(), 2u);
    switch (GetParam()) {
        case Case::BehindCamera:
            target->transform().SetPosition({0.0f, 0.0f, -5.0f});
            break;
        case Case::TargetInactive:
            target->SetActive(false);
            break;
        case Case::TargetDestroyed:
            // Nothing here tells the anchor that its target is gone; it has to notice by itself.
            // The fixture's target pointer must not be used after this.
            GameObject::DestroyImmediate(target);
            break;
        case Case::NoTarget:
            anchor->target = nullptr;
            break;
    }
    // This build comes before the other checks because it is what makes the anchor see the change.
    EXPECT_TRUE(Draw().quads.empty());
    EXPECT_FALSE(anchor->isShown());
    // The ray goes through the spot the label covered before the change, so a hidden element that
    // still took hits would be found here.
    EXPECT_EQ(Engine::UISystem::Raycast(Expected({1, 1, 10})), nullptr);
    // The objects themselves stay switched on.
    EXPECT_TRUE(image->gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeInHierarchy());
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    static const char* const names[] = {"BehindCamera", "TargetInactive", "TargetDestroyed", "NoTarget"};
    // The names become part of the test names, so they may hold only letters and digits.
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldAnchorHidingTest,
                         testing::Values(Case::BehindCamera, Case::TargetInactive, Case::TargetDestroyed,
                                         Case::NoTarget),
                         CaseName);

TEST_F(WorldAnchorTest, ComesBackWhenThePointIsInFrontAgain) {
    target->transform().SetPosition({0.0f, 0.0f, -5.0f});
    EXPECT_TRUE(Draw().quads.empty());
    target->transform().SetPosition({0.0f, 0.0f, 5.0f});
    EXPECT_EQ(Draw().quads.size(), 1u);
    // Beside the camera's plane (closer than the near plane) counts as behind.
    target->transform().SetPosition({0.0f, -1.0f, 0.1f});
    // The y of -1 cancels the anchor's offset of 1, which puts the followed point at (0, 0, 0.1),
    // straight ahead of the camera. Only its small depth can hide it.
    EXPECT_TRUE(Draw().quads.empty());
}

// Each pair holds the amount given to the gauge and the share of the width expected to be filled.
// They differ where the amount is out of range: 1.5 fills the whole width and -0.5 fills nothing.
class GaugeFillTest : public UIFixture, public testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(GaugeFillTest, FillCoversItsShareOfTheInnerWidthFromTheLeft) {
    const auto [amount, share] = GetParam();
    auto& canvas = MakeCanvas("Canvas");
    auto& gauge =
        Place(canvas.gameObject(), "Life", {100, 100, 204, 24}).gameObject().AddComponent<Engine::Gauge>();
    // An inset of 2 on each side leaves an inner area from (102, 102) to (302, 122), 200 units
    // wide. An amount of 0.25 thus gives a fill 50 units wide.
    gauge.inset = 2.0f;
    gauge.fillAmount = amount;
    gauge.color = Engine::Color(0.2f, 0.9f, 0.2f);
    Engine::UIDrawList list;
    Engine::UISystem::BuildDrawList(2400, 1080, list);
    ASSERT_GE(list.quads.size(), 1u);
    // The background covers the whole rectangle.
    EXPECT_EQ(list.quads[0].corners[0], glm::vec2(100, 100));
    EXPECT_EQ(list.quads[0].corners[2], glm::vec2(304, 124));
    if (share <= 0.0f) {
        EXPECT_EQ(list.quads.size(), 1u);  // an empty gauge has no fill quad at all
        return;
    }
    // The fill comes after the background in the list. The count is asserted because the next line
    // reads the second quad.
    ASSERT_EQ(list.quads.size(), 2u);
    const Engine::UIQuad& fill = list.quads[1];
    EXPECT_EQ(fill.corners[0], glm::vec2(102, 102));
    EXPECT_NEAR(fill.corners[2].x - fill.corners[0].x, 200.0f * share, 1e-3f);
    EXPECT_FLOAT_EQ(fill.corners[2].y, 122.0f);
    EXPECT_FLOAT_EQ(fill.color.g, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Amounts, GaugeFillTest,
                         testing::Values(std::pair{1.0f, 1.0f}, std::pair{0.25f, 0.25f},
                                         std::pair{0.0f, 0.0f}, std::pair{1.5f, 1.0f},
                                         std::pair{-0.5f, 0.0f}));

TEST_F(WorldAnchorTest, RisingTextLiftsFadesAndSwitchesOffThenPlaysAgain) {
    auto& number = Place(image->gameObject(), "Number", {0, 0, 10, 10});
    // Switched off before the effect is added, so that its run begins with the SetActive(true)
    // below and the frame counts start from there.
    number.gameObject().SetActive(false);
    auto& graphic = number.gameObject().AddComponent<Engine::UIImage>();
    graphic.color = Engine::Color(1.0f, 0.9f, 0.0f, 0.8f);
    auto& rise = number.gameObject().AddComponent<Engine::RiseAndFade>();
    rise.riseSpeed = 60.0f;
    rise.duration = 1.0f;
    rise.fadeStart = 0.5f;
    int finished = 0;
    rise.onFinished.AddListener([&] { ++finished; });

    number.gameObject().SetActive(true);
    // The numbers rest on frames of 1/60 s: 15 frames at 60 units per second rise 15 units, and
    // 0.25 s is still before the fade starts at 0.5.
    RunFrames(15);  // a quarter of a second: risen, not faded yet
    EXPECT_NEAR(number.localPosition().y, 15.0f, 0.01f);
    EXPECT_FLOAT_EQ(graphic.color.a, 0.8f);
    // After 45 frames the fade is at (0.75 - 0.5) / (1 - 0.5) = 0.5, so half of the original alpha
    // of 0.8 is left. The fade scales the starting alpha and does not assume 1.
    RunFrames(30);  // 0.75 s: half way through the fade
    EXPECT_NEAR(number.localPosition().y, 45.0f, 0.01f);
    EXPECT_NEAR(graphic.color.a, 0.4f, 0.01f);
    // This makes 65 frames, about 1.08 s, which is past the duration of 1 s. The few extra frames
    // also show that the event fires just once.
    RunFrames(20);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(number.gameObject().activeSelf());
    // Put back as found for the next hand-out.
    EXPECT_EQ(number.localPosition(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(graphic.color.a, 0.8f);

    number.gameObject().SetActive(true);
    RunFrames(6);
    // Six frames make 0.1 s and 6 units, so the second run counts from zero and does not carry on
    // from the first.
    EXPECT_NEAR(rise.elapsed(), 0.1f, 1e-4f);
    EXPECT_NEAR(number.localPosition().y, 6.0f, 0.01f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
