/*
 * Exercises the interface helpers: a list container filled from templates, tap and drag detection,
 * veils on tall screens, sliding panels and the pop that removes itself. Input and time are
 * simulated by the fixture, so results follow from pointer positions in the canvas and from frames
 * of 1/60 s. Several tests rely on when a component wakes, because fields set before that moment
 * decide its starting state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/AutoEnlarge.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/framework/ui/GestureHandler.h"
#include "game/framework/ui/LimitedCanvas.h"
#include "game/framework/ui/MovableUI.h"
#include "game/framework/ui/UIHelperFields.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::GameObject;
using Json = nlohmann::ordered_json;

class UIHelpersTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Engine::ReactiveSystem::Install(*app);
        // Lets templates name these helpers as component types; the container test builds its list
        // that way.
        Orvane::Core::UIHelperFields::RegisterAll();
    }
};

TEST_F(UIHelpersTest, ContainerStampsElementsAndClearKeepsWhatItMust) {
    // A name after # refers to an object in the same template. The row thus points at its own
    // label, and the container at its empty message and at the header it has to keep.
    GameObject& list = Engine::Templates::InstantiateJson(Json::parse(R"({
        "name": "List", "rectTransform": {},
        "components": [{"type": "CommonContainer",
            "elementTemplates": [
                {"name": "Row", "rectTransform": {}, "components": [
                    {"type": "CommonListElement", "texts": ["#Label"]}],
                 "children": [{"name": "Label", "rectTransform": {}, "components": [{"type": "Text"}]}]},
                {"name": "Filler", "rectTransform": {}}],
            "emptyMessage": "#Empty", "persistentContents": ["#Header"]}],
        "children": [{"name": "Empty", "rectTransform": {}}, {"name": "Header", "rectTransform": {}}]
    })"),
                                                          nullptr, "test");
    auto& container = *list.GetComponent<Orvane::Core::CommonContainer>();
    GameObject& empty = *list.FindChild("Empty");
    // Templates stay in the list as inactive models; the copies made from them are switched on.
    EXPECT_FALSE(container.elementTemplates[0]->activeSelf());
    EXPECT_TRUE(container.HasKey("Filler"));
    EXPECT_FALSE(container.HasKey("Nothing"));

    GameObject& row = container.InstantiateElement(0);
    auto* element = row.GetComponent<Orvane::Core::CommonListElement>();
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->text(), nullptr);
    EXPECT_EQ(&element->text()->gameObject(), row.FindChild("Label"));  // its own label, not the template's
    EXPECT_TRUE(row.activeSelf());
    // The empty message gives way as soon as there is one element.
    EXPECT_FALSE(empty.activeSelf());
    container.InstantiateByName("Filler");
    EXPECT_EQ(container.Count(), 2);
    EXPECT_EQ(container.elements.size(), 2u);

    container.Clear();
    EXPECT_EQ(container.Count(), 0);
    EXPECT_TRUE(container.elements.empty());
    EXPECT_TRUE(empty.activeSelf());
    // The count and the message change within Clear, but the removed objects may last until the
    // end of the frame, so the children are listed after it.
    RunFrames(1);
    std::vector<std::string> left;
    for (const auto& child : list.children()) {
        left.push_back(child->name);
    }
    EXPECT_EQ(left,
              (std::vector<std::string>{"Row", "Filler", "Empty", "Header"}));  // templates and kept ones

    // An unknown name throws instead of returning something empty, and the message repeats the
    // name asked for.
    try {
        container.InstantiateByName("Ghost");
        FAIL() << "no error";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "Ghost could not be found");
    }
}

TEST_F(UIHelpersTest, OnlyShortStillPressesAreTaps) {
    auto& canvas = MakeCanvas("Canvas");
    auto& area = PlaceImage(canvas.gameObject(), "Area", {0, 0, 2400, 1080});
    auto& gestures = area.gameObject().AddComponent<Orvane::Core::GestureHandler>();
    std::vector<glm::vec2> taps;
    std::vector<glm::vec2> drags;
    std::vector<bool> holding;
    auto tapped = gestures.Up.Subscribe([&](glm::vec2 at) { taps.push_back(at); });
    auto dragged = gestures.Dragged.Subscribe([&](glm::vec2 by) { drags.push_back(by); });
    // Holding passes its current value to a new subscriber at once, which accounts for the leading
    // false in the list checked below.
    auto held = gestures.Holding.Subscribe([&](bool on) { holding.push_back(on); });

    Tap({100, 100});
    MouseDown({300, 300});  // moved 20: not a tap, but a drag of 20
    MouseMove({320, 300});
    MouseUp({320, 300});
    MouseDown({500, 500});  // held 0.4 s: not a tap
    EXPECT_TRUE(gestures.Holding.Value());
    RunFrames(24);
    MouseUp({500, 500});
    MouseDown({700, 700});  // moved 12, quickly: still a tap
    MouseMove({712, 700});
    MouseUp({712, 700});
    EXPECT_FALSE(gestures.Holding.Value());
    // A tap is reported where the pointer was released: the press at 700 that moved by 12 arrives
    // as 712.
    EXPECT_EQ(taps, (std::vector<glm::vec2>{{100, 100}, {712, 700}}));
    // Drags are reported as movement, not position, and the small one is reported even though its
    // press also counts as a tap.
    EXPECT_EQ(drags, (std::vector<glm::vec2>{{20, 0}, {12, 0}}));
    // The initial false, then a true and a false for each of the four presses, taps or not.
    EXPECT_EQ(holding, (std::vector<bool>{false, true, false, true, false, true, false, true, false}));
    MouseDown({900, 900});
    // Ends the hold while the pointer is still down, without waiting for a release.
    gestures.Reset();
    EXPECT_FALSE(gestures.Holding.Value());
}

TEST_F(UIHelpersTest, LimitedCanvasVeilsTheExcessOfTallScreens) {
    struct Case {
        int width, height;
        float veil;
    };
    // For 900 x 2000 the canvas is 9 wide and 20 high. The height left open is 9 * 2.0555556 =
    // 18.5, so the excess of 1.5 is split into two veils of 0.75. At 900 x 1600 the height of 16
    // is below 18.5, and the veils have no height.
    const Case cases[] = {{900, 2000, (20 - 9 * 2.0555556f) / 2}, {900, 1600, 0}};
    for (const Case& c : cases) {
        auto& canvas = MakeCanvas("Screen");
        canvas.referenceWidth = 9;
        canvas.referenceHeight = static_cast<float>(c.height) / 100;
        auto& limited = canvas.gameObject().AddComponent<Orvane::Core::LimitedCanvas>();
        Engine::Screen::width = c.width;
        Engine::Screen::height = c.height;
        RunFrames(2);
        ASSERT_EQ(limited.veilVRects.size(), 2u);
        for (auto& veil : limited.veilVRects) {
            EXPECT_NEAR(veil->WorldRect().height, c.veil, 1e-4f) << c.height;
            EXPECT_NEAR(veil->WorldRect().width, 9, 1e-4f);
        }
        // The first veil hangs from the upper edge and the second rests on the lower one.
        EXPECT_NEAR(limited.veilVRects[0]->WorldRect().max().y, c.height / 100.0f,
                    1e-4f);  // hangs from the top
        EXPECT_NEAR(limited.veilVRects[1]->WorldRect().y, 0, 1e-4f);
        // Only height is in excess here, so the side veil stays without width.
        EXPECT_EQ(limited.veilHRects[0]->WorldRect().width, 0);
        GameObject::DestroyImmediate(&canvas.gameObject());
    }
}

TEST_F(UIHelpersTest, MovableSlidesInOnCreationAndSignalsEachArrival) {
    auto& canvas = MakeCanvas("Canvas");
    auto& panel = Place(canvas.gameObject(), "Panel", {0, 0, 100, 100});
    panel.SetLocalPosition({10, 0, 0});
    Orvane::Core::MovableUI* movable = nullptr;
    int completed = 0;
    {
        // Awake is held back until the batch goes out of scope at the closing brace; without it,
        // the component would wake before its target and duration are set.
        Engine::Scene::AwakeBatch batch;  // fields set before Awake, as a template does
        movable = &panel.gameObject().AddComponent<Orvane::Core::MovableUI>();
        movable->targetPosition = {0, -500, 0};
        movable->duration = 0.5f;
        movable->MoveCompleted.Subscribe([&] { ++completed; });
    }
    // The target is an offset from the panel's own place: (10, 0) plus (0, -500).
    EXPECT_EQ(panel.localPosition(), glm::vec3(10, -500, 0));  // starts at the target
    RunFrames(15);  // half the time: eased out, well ahead of a linear slide
    float t = 0.5f;
    // With t = 0.5 the remaining distance is 500 * 0.25 = 125, where a linear slide would still
    // have 250 to go.
    EXPECT_NEAR(panel.localPosition().y, -500 * (1 - t) * (1 - t), 0.5f);
    EXPECT_EQ(completed, 0);
    // 31 frames in all, one more than the 0.5 s needs.
    RunFrames(16);
    EXPECT_EQ(panel.localPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(completed, 1);

    bool called = false;
    // Tests the count inside the callback, so called becomes true only if the completion signal
    // was sent first.
    movable->SlideToTarget([&] { called = completed == 2; });
    RunFrames(31);
    EXPECT_EQ(panel.localPosition(), glm::vec3(10, -500, 0));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(called);  // after MoveCompleted

    movable->SlideToDefault();
    // After 5 of 30 frames the panel is still near -500 * (5/6)^2 = -347. Had the slide survived
    // its component, the 40 frames below would have brought it to 0 and raised the count to 3.
    RunFrames(5);
    GameObject::Destroy(movable);  // its slide ends with it
    RunFrames(40);
    EXPECT_EQ(completed, 2);
    EXPECT_LT(panel.localPosition().y, -100);
}

// Reads the scale after the frame's updates, before the end-of-frame destruction.
class ScaleProbe : public Engine::Component {
public:
    // Has to be set before the first frame, since LateUpdate writes through it.
    float* largest = nullptr;
    void LateUpdate() override { *largest = std::max(*largest, transform().localScale().x); }
};

TEST_F(UIHelpersTest, AutoEnlargePopsToTwiceItsSizeAndGoes) {
    GameObject& pop = GameObject::Create("Pop");
    pop.AddComponent<Orvane::Core::AutoEnlarge>();
    EXPECT_EQ(pop.transform().localScale(), glm::vec3(0.0f));
    float largest = 0;
    // The pop is destroyed in the frame where it reaches full size, so its scale can't be read
    // after RunFrames; the probe catches it within the frame.
    pop.AddComponent<ScaleProbe>().largest = &largest;
    Engine::Ref<GameObject> alive(pop);
    RunFrames(12);  // 0.2 s
    ASSERT_TRUE(alive);
    EXPECT_GT(largest, 1.0f);
    EXPECT_LT(largest, 2.0f);
    // 19 frames in all, just over the 0.3 s that the growth takes.
    RunFrames(7);
    EXPECT_FLOAT_EQ(largest, 2.0f);
    EXPECT_FALSE(alive);
}

}  // namespace
