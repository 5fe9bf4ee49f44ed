#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Project {

// Esc on desktop goes back in the menus: the newest live screen that offered a back action runs
// it. A screen's offer ends with the screen, and a screen that stops taking input withdraws it.
class BackKey {
public:
    static void Push(Engine::Component& owner, std::function<void()> action);
    static void Withdraw(const Engine::Component& owner);
    // Runs the newest live offer; false when there is none.
    static bool Press();
    // Checks the key once per frame.
    static void Install();
    static void ResetForTests();

private:
    static inline std::vector<std::pair<Engine::Ref<Engine::Component>, std::function<void()>>> offers;
    static inline bool installed = false;
};

}  // namespace Project
