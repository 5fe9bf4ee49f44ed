#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "tests/support/HeadlessTest.h"

// A headless application with the interface installed and a 2400 x 1080 window (one pixel per
// canvas unit), plus helpers that build elements and feed the mouse.
class UIFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::Input::Reset();
        Engine::Screen::width = 2400;
        Engine::Screen::height = 1080;
        Engine::UISystem::Install(*app);
        events = &Engine::EventSystem::EnsureExists();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        Engine::Input::Reset();
    }

    static Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Engine::GameObject& object = Engine::GameObject::Create(name, nullptr, Engine::TransformKind::Rect);
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    // A child at `rect` (x, y of the lower left, width, height) in a parent stretched over the window.
    static Engine::RectTransform& Place(Engine::GameObject& parent, const std::string& name,
                                        Engine::Rect rect) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &parent, Engine::TransformKind::Rect);
        auto& transform = static_cast<Engine::RectTransform&>(object.transform());
        transform.anchorMin = transform.anchorMax = glm::vec2(0.0f);
        transform.pivot = glm::vec2(0.0f);
        transform.anchoredPosition = rect.min();
        transform.sizeDelta = rect.size();
        return transform;
    }
    static Engine::UIImage& PlaceImage(Engine::GameObject& parent, const std::string& name,
                                       Engine::Rect rect) {
        return Place(parent, name, rect).gameObject().AddComponent<Engine::UIImage>();
    }

    // Mouse events in window pixels with y measured upwards, each followed by a frame.
    void MouseDown(glm::vec2 at) { Mouse(SDL_MOUSEBUTTONDOWN, at); }
    void MouseMove(glm::vec2 at) { Mouse(SDL_MOUSEMOTION, at); }
    void MouseUp(glm::vec2 at) { Mouse(SDL_MOUSEBUTTONUP, at); }
    void Tap(glm::vec2 at) {
        MouseDown(at);
        MouseUp(at);
    }

    static SDL_Event MouseEvent(Uint32 type, glm::vec2 at) {
        SDL_Event event{};
        event.type = type;
        int x = static_cast<int>(at.x);
        int y = Engine::Screen::height - static_cast<int>(at.y);
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    Engine::EventSystem* events = nullptr;

private:
    void Mouse(Uint32 type, glm::vec2 at) {
        Engine::Input::HandleEvent(MouseEvent(type, at));
        app->RunFrame();
    }
};
