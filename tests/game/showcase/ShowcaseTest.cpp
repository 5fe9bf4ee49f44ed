/*
 * Builds the showcase scene without graphics and taps its controls with synthetic mouse events. A
 * tap travels through the same input and UI path as a real click, so the tests cover hit testing
 * as well as what the controller does.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameComponents.h"
#include "game/showcase/DemoController.h"
#include "game/showcase/Showcase.h"
#include "game/stages/GameContext.h"
#include "tests/support/HeadlessTest.h"

namespace {

class ShowcaseTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphics = false;
        Engine::EngineRuntime::Install(*app, options);
        Project::RegisterGameComponents();
        Project::BuildShowcase();
        // The controller is looked up only after the scene has been built and has run two frames.
        RunFrames(2);
        controller = Engine::GameObject::Find("DemoCanvas")->GetComponent<Project::DemoController>();
    }

    // Presses and releases the mouse over the centre of an interface element, as a player would.
    void Tap(const char* path) {
        auto& rect = dynamic_cast<Engine::RectTransform&>(
            *Engine::GameObject::Find("DemoCanvas")->transform().Find(path));
        // The third component of 1 makes the matrix apply its translation as well as scale and
        // rotation.
        const glm::vec3 centre =
            Engine::UISystem::ElementToWindow(rect) * glm::vec3(rect.rect().center(), 1.0f);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(centre.x);
            // SDL counts y down from the top, while the window position here counts up from the
            // bottom. With a height of 720, a centre at y 100 is sent as 620.
            event.button.y = Engine::Screen::height - static_cast<int>(centre.y);
            Engine::Input::HandleEvent(event);
            // A frame after each event lets press and release arrive in separate frames.
            RunFrames(1);
        }
    }

    Project::DemoController* controller = nullptr;
};

TEST_F(ShowcaseTest, TapsReachTheButtonsAndTheToggle) {
    ASSERT_NE(controller, nullptr);
    Tap("Panel/Burst");
    EXPECT_EQ(controller->status->text, "Splash number 1!");
    Tap("Panel/Repaint");
    EXPECT_EQ(controller->status->text, "The box is now #3AA6A0");

    auto* fountain = Engine::GameObject::Find("Fountain")->GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(fountain->isEmitting());
    Tap("Panel/Fountain");
    EXPECT_FALSE(fountain->isEmitting());
}

TEST_F(ShowcaseTest, ListsEveryCatalogueStage) {
    EXPECT_EQ(controller->stageList->Count(), static_cast<int>(Project::GameContext::GetList().size()));
}

}  // namespace
