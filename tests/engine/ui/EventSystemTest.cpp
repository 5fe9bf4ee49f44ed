/*
 * Checks which object receives a press, release, click or drag when canvases, siblings, masks and
 * world objects compete for the pointer. Most tests build a small scene through the fixture,
 * attach Recorder components, feed in mouse steps and compare one shared log with an expected
 * sequence. Because the recorders append to the same vector, the comparison covers the order of
 * calls across objects as well as who was called. Button and scroll behaviour is checked through
 * click counters and rectangles instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::GameObject;
using Engine::PointerEventData;

// Records every pointer event it takes, tagged with its object's name.
class Recorder : public Engine::Component {
public:
    // Has to be set before the first event arrives, because Note writes through it; Record() does
    // this when it adds the component.
    std::vector<std::string>* log = nullptr;
    bool takesDrag = true;
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnDrag(const PointerEventData& data) override {
        if (takesDrag) {
            Note("drag");
        } else {
            // Leaves the drag to the base class's handling, so nothing is logged for it.
            Component::OnDrag(data);
        }
    }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

private:
    void Note(const char* what) { log->push_back(name() + ":" + what); }
};

class EventSystemTest : public UIFixture {
protected:
    // Returns the component by reference so that a test can still change it, as the click test
    // does with takesDrag.
    Recorder& Record(GameObject& object) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.log = &log;
        return recorder;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TheHigherCanvasAndTheLaterSiblingTakeThePointer) {
    auto& low = MakeCanvas("Low", 5);
    auto& high = MakeCanvas("High", 10);
    Record(PlaceImage(low.gameObject(), "LowPanel", {0, 0, 500, 500}).gameObject());
    Record(PlaceImage(high.gameObject(), "Back", {0, 0, 300, 300}).gameObject());
    Record(PlaceImage(high.gameObject(), "Front", {100, 100, 300, 300}).gameObject());
    // Glass is the last sibling on the higher canvas and covers all the tapped points, so it would
    // swallow each tap if raycastTarget were left on.
    auto& glass = PlaceImage(high.gameObject(), "Glass", {0, 0, 500, 500});
    glass.raycastTarget = false;

    Tap({150, 150});  // under Front and Back: Front is drawn later
    Tap({50, 50});    // only Back of the high canvas
    Tap({450, 50});   // only the low canvas
    // Drops High below Low's order of 5. The point (50, 50) lies in both Back and LowPanel, so the
    // same tap that went to Back now goes to LowPanel.
    high.sortingOrder = 1;
    Tap({50, 50});  // the low canvas now tops
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click", "Back:down", "Back:up",
                                             "Back:click", "LowPanel:down", "LowPanel:up", "LowPanel:click",
                                             "LowPanel:down", "LowPanel:up", "LowPanel:click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentThatTakesThem) {
    auto& canvas = MakeCanvas("Canvas");
    auto& button = PlaceImage(canvas.gameObject(), "Button", {0, 0, 400, 200});
    auto& clicks = button.gameObject().AddComponent<Engine::Button>();
    int clicked = 0;
    clicks.onClick.AddListener([&] { ++clicked; });
    // The icon spans 10..60 on both axes, so the tap at (20, 20) hits it first. It has no handler
    // of its own, and the click reaches the Button on its parent.
    PlaceImage(button.gameObject(), "Icon", {10, 10, 50, 50});
    Tap({20, 20});
    EXPECT_EQ(clicked, 1);

    // A button that is not interactable must not fire its listeners, so the counter stays at 1.
    clicks.interactable = false;
    Tap({20, 20});
    EXPECT_EQ(clicked, 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObject) {
    auto& canvas = MakeCanvas("Canvas");
    Record(PlaceImage(canvas.gameObject(), "A", {0, 0, 100, 100}).gameObject());
    Record(PlaceImage(canvas.gameObject(), "B", {200, 0, 100, 100}).gameObject()).takesDrag = false;
    MouseDown({50, 50});
    // B spans x 200..300, so the release happens over another object. A still gets its "up",
    // because it took the press, but no click; B is told nothing.
    MouseUp({250, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndEndWhereTheyStarted) {
    auto& canvas = MakeCanvas("Canvas");
    Record(PlaceImage(canvas.gameObject(), "Pad", {0, 0, 500, 500}).gameObject());
    MouseDown({100, 100});
    MouseMove({105, 100});  // under the threshold
    // Now 30 from the press point, so the first "drag" is logged here and the move to x 600 adds
    // the second. On release "up" comes before "end".
    MouseMove({130, 100});
    MouseMove({600, 100});  // off the pad: the drag stays with it
    MouseUp({600, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:down", "Pad:drag", "Pad:drag", "Pad:up", "Pad:end"}));
}

TEST_F(EventSystemTest, AListTakingTheDragCancelsTheButtonPress) {
    auto& canvas = MakeCanvas("Canvas");
    auto& viewport = PlaceImage(canvas.gameObject(), "Viewport", {0, 0, 400, 400});
    viewport.gameObject().AddComponent<Engine::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<Engine::ScrollRect>();
    // The content spans y -400..400, its top level with the viewport's. The item at 600 inside it
    // therefore covers y 200..300, under the press at (100, 250).
    auto& content = Place(viewport.gameObject(), "Content", {0, -400, 400, 800});
    scroll.content = &content;
    auto& item = PlaceImage(content.gameObject(), "Item", {0, 600, 400, 100});
    int clicked = 0;
    item.gameObject().AddComponent<Engine::Button>().onClick.AddListener([&] { ++clicked; });

    MouseDown({100, 250});
    // Moves the content up by 100, from -400 to -300. The item then covers y 300..400 and is still
    // under the release at (100, 350), so it is the drag, not a miss, that prevents the click.
    MouseMove({100, 350});
    MouseUp({100, 350});
    EXPECT_EQ(clicked, 0);
    EXPECT_NEAR(content.WorldRect().y, -300, 1e-3f);  // moved up by the drag
    MouseDown({100, 100});
    // A move of 500 from -300 would put the content at 200, but it stops at 0, where its lower
    // edge meets the viewport's.
    MouseMove({100, 600});
    MouseUp({100, 600});
    EXPECT_NEAR(content.WorldRect().y, 0, 1e-3f);  // held at the viewport's bottom edge
}

TEST_F(EventSystemTest, MaskedAndDisabledElementsTakeNoPointer) {
    auto& canvas = MakeCanvas("Canvas");
    Record(PlaceImage(canvas.gameObject(), "Back", {0, 0, 1000, 1000}).gameObject());
    auto& window = PlaceImage(canvas.gameObject(), "Window", {0, 0, 200, 200});
    window.raycastTarget = false;
    // The mask clips its children even though the window's own image ignores the pointer. Spill
    // reaches to 600, yet the tap at (400, 400) is outside the 200 x 200 window and falls through
    // to Back.
    window.gameObject().AddComponent<Engine::RectMask>();
    Record(PlaceImage(window.gameObject(), "Spill", {0, 0, 600, 600}).gameObject());
    auto& hidden = PlaceImage(canvas.gameObject(), "Hidden", {0, 0, 1000, 1000});
    Record(hidden.gameObject());
    hidden.gameObject().SetActive(false);
    auto& off = PlaceImage(canvas.gameObject(), "Off", {0, 0, 1000, 1000});
    Record(off.gameObject());
    // Only the image is disabled here; the object and its Recorder stay active. Hidden and Off
    // both lie above the tapped points, so either would appear in the log if it still took part.
    off.SetEnabled(false);
    Tap({100, 100});
    Tap({400, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"Spill:down", "Spill:up", "Spill:click", "Back:down", "Back:up",
                                             "Back:click"}));
}

TEST_F(EventSystemTest, WorldObjectsTakeWhatTheInterfaceMisses) {
    auto& canvas = MakeCanvas("Canvas");
    Record(PlaceImage(canvas.gameObject(), "Panel", {0, 0, 100, 100}).gameObject());
    GameObject& board = GameObject::Create("Board");
    Record(board);
    std::vector<glm::vec2> asked;
    Engine::EventSystem::SetWorldRaycaster([&](glm::vec2 point) {
        asked.push_back(point);
        return &board;
    });
    Tap({50, 50});
    Tap({500, 300});
    // The raycaster is set through a static call and its lambda refers to locals of this test, so
    // it has to be removed before they go out of scope.
    Engine::EventSystem::SetWorldRaycaster(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click", "Board:down",
                                             "Board:up", "Board:click"}));
    ASSERT_FALSE(asked.empty());
    // The first point asked about is the second tap, which shows that the tap on Panel never
    // reached the raycaster.
    EXPECT_EQ(asked.front(), glm::vec2(500, 300));
}

}  // namespace
