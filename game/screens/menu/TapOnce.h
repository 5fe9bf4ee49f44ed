#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Project {

// A group of buttons that start something: the first tap on any of them switches the whole group
// off before its action runs, so a double tap cannot start two things. Release gives the group
// back as it was (after a start that failed).
class TapOnce {
public:
    TapOnce() = default;
    explicit TapOnce(const std::vector<Engine::Button*>& buttons);

    void Bind(Engine::Button& button, std::function<void()> action);
    // Takes the group for a start that is not one of its buttons (a town, a card); false when taken.
    bool Take();
    void Release();
    bool taken() const { return state->taken; }

private:
    struct State {
        bool Take();

        std::vector<Engine::Ref<Engine::Button>> buttons;
        std::vector<bool> wasInteractable;
        bool taken = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Project
