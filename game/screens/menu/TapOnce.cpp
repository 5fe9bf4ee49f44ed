/*
 * Lets one action out of a group of buttons run at a time. The listeners added by Bind and outside
 * callers both go through State::Take, and Release undoes it; copies of a TapOnce share the same
 * state.
 */
#include "game/screens/menu/TapOnce.h"

#include <algorithm>

namespace Project {

TapOnce::TapOnce(const std::vector<Engine::Button*>& buttons) {
    state->buttons.assign(buttons.begin(), buttons.end());
}

void TapOnce::Bind(Engine::Button& button, std::function<void()> action) {
    // A button already given to the constructor is not listed twice.
    if (std::find(state->buttons.begin(), state->buttons.end(), Engine::Ref<Engine::Button>(button)) ==
        state->buttons.end()) {
        state->buttons.emplace_back(button);
    }
    // A weak link keeps the listener from prolonging the group's life; once the group is gone, a
    // tap does nothing.
    std::weak_ptr<State> weak = state;
    button.onClick.AddListener([weak, action = std::move(action)] {
        auto group = weak.lock();
        if (group && group->Take()) {
            action();
        }
    });
}

bool TapOnce::State::Take() {
    if (taken) {
        return false;
    }
    taken = true;
    wasInteractable.clear();
    for (const auto& member : buttons) {
        // A vanished button still gets an entry, so both lists stay aligned by index for Release.
        wasInteractable.push_back(member && member->IsInteractable());
        if (member) {
            member->SetInteractable(false);
        }
    }
    return true;
}

bool TapOnce::Take() {
    return state->Take();
}

void TapOnce::Release() {
    if (!state->taken) {
        return;
    }
    state->taken = false;
    // A button bound after Take has no remembered state, so the second bound leaves it as it is.
    for (size_t i = 0; i < state->buttons.size() && i < state->wasInteractable.size(); ++i) {
        if (state->buttons[i]) {
            state->buttons[i]->SetInteractable(state->wasInteractable[i]);
        }
    }
}

}  // namespace Project
