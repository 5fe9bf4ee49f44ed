/*
 * Keeps back actions in a static list used as a stack, newest last, which the Escape key works
 * through from the end. An offer is used up when it runs, while one whose screen is inactive is
 * skipped but kept.
 */
#include "game/screens/common/BackKey.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace Project {

void BackKey::Push(Engine::Component& owner, std::function<void()> action) {
    offers.emplace_back(Engine::Ref<Engine::Component>(owner), std::move(action));
}

void BackKey::Withdraw(const Engine::Component& owner) {
    std::erase_if(offers, [&owner](const auto& offer) { return offer.first.Get() == &owner; });
}

bool BackKey::Press() {
    std::erase_if(offers, [](const auto& offer) {
        return !offer.first || offer.first->gameObject().IsMarkedForDestroy();
    });
    for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
        if (it->first->gameObject().activeInHierarchy()) {
            // Copied and erased before the call, since erasing destroys the stored function and
            // the action may itself push or withdraw offers.
            auto action = it->second;
            offers.erase(std::next(it).base());
            action();
            return true;
        }
    }
    return false;
}

void BackKey::Install() {
    auto* app = Engine::Application::Instance();
    // Without an application the flag stays false, so a later call can still install the hook.
    if (installed || !app) {
        return;
    }
    installed = true;
    app->AddHook(Engine::Application::Phase::Update, [] {
        if (Engine::Input::GetKeyDown(SDLK_ESCAPE)) {
            Press();
        }
    });
}

void BackKey::ResetForTests() {
    offers.clear();
    installed = false;
}

}  // namespace Project
