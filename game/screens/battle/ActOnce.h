#pragma once

#include <functional>

#include "engine/ui/Button.h"

namespace Project {

// Makes a button act on its first tap only: a second tap in the same frame, or before the screen
// is gone, does nothing. Results, confirmations and offers must never run their action twice.
class ActOnce {
public:
    void Bind(Engine::Button* button, std::function<void()> action) {
        if (!button) {
            return;
        }
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action = std::move(action)] { Run(action); });
    }
    void Run(const std::function<void()>& action) {
        if (acted) {
            return;
        }
        acted = true;
        action();
    }
    bool Acted() const { return acted; }

private:
    bool acted = false;
};

}  // namespace Project
