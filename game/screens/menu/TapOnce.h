#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"

namespace Project {

// Buttons that start something act once: the first tap switches them off before the action runs,
// so a double tap cannot start the same thing twice.
class TapOnce {
public:
    static void Bind(Engine::Button& button, std::function<void()> action);
    // A tap on any of the buttons switches all of them off.
    static void BindGroup(const std::vector<Engine::Button*>& group, Engine::Button& button,
                          std::function<void()> action);
    static void SetInteractable(const std::vector<Engine::Button*>& group, bool value);
};

}  // namespace Project
