/*
 * Checks how a popup closes, which of its parts show, and what content it refuses. Each test
 * builds a PopupContext, passes it to the factory and finds the result through One. Closing takes
 * effect in two steps: callbacks run at once, while the view itself is gone after the next frame.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "game/screens/common/PopupFactory.h"
#include "game/screens/common/PopupView.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;

class PopupTest : public MenuFixture {};

TEST_F(PopupTest, AButtonRunsOnlyItsActionThenClosesThePopupOnce) {
    std::vector<std::string> ran;
    int disposed = 0;
    PopupFactory::Instantiate(PopupContext()
                                  .SetTitle("Leave?")
                                  .SetText("The battle is lost if you leave.")
                                  .SetButton(ButtonData([&] { ran.push_back("stay"); }).SetTitle("Stay"))
                                  .SetButton(ButtonData([&] { ran.push_back("leave"); }).SetTitle("Leave"))
                                  .SetCloseButton([&] { ran.push_back("close"); })
                                  .SetDisposeCallback([&] { ++disposed; }),
                              false);
    // The reference stays usable after the first click because the popup is not destroyed until a
    // frame runs.
    PopupView& popup = *One<PopupView>();
    EXPECT_TRUE(popup.titleText->gameObject().activeSelf());
    EXPECT_TRUE(popup.closeButton->gameObject().activeSelf());
    // Element 1 is the second button added, "Leave". The close click that follows hits a popup
    // already closing, so it must neither run its own action nor dispose a second time.
    popup.buttonContainer->elements.at(1)->GetComponent<Engine::Button>()->onClick.Invoke();
    popup.closeButton->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"leave"});
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(One<PopupView>(), nullptr);
}

TEST_F(PopupTest, AnEmptyTitleStaysHiddenAndEscClosesThePopup) {
    int disposed = 0;
    PopupFactory::Instantiate(
        PopupContext().SetTitle("").SetText("Saved.").SetDisposeCallback([&] { ++disposed; }), false);
    EXPECT_FALSE(One<PopupView>()->titleText->gameObject().activeSelf());
    EXPECT_FALSE(One<PopupView>()->closeButton->gameObject().activeSelf());
    // The press has to report that it was handled, which it can do here because the open popup
    // takes it.
    EXPECT_TRUE(BackKey::Press());
    RunFrames(1);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(One<PopupView>(), nullptr);
}

TEST_F(PopupTest, ContentWithoutALayoutElementIsRefused) {
    // This container's object is given no layout element, which is the one thing the popup insists
    // on.
    auto& loose = Engine::GameObject::Create("Loose").AddComponent<Orvane::Core::CommonContainer>();
    try {
        PopupFactory::Instantiate(PopupContext().SetView(loose), false);
        // Reached only if no error was thrown; without it the test would pass when the content is
        // accepted.
        FAIL();
    } catch (const Engine::Error& fault) {
        EXPECT_STREQ(fault.what(), "Content needs LayoutElement.");
    }
    // After a frame no popup may be live, so refused content must not leave one behind.
    RunFrames(1);
    EXPECT_EQ(One<PopupView>(), nullptr);
}

}  // namespace
