#include "game/screens/menu/TapOnce.h"

#include "engine/scene/Ref.h"

namespace Project {

void TapOnce::Bind(Engine::Button& button, std::function<void()> action) {
    BindGroup({&button}, button, std::move(action));
}

void TapOnce::BindGroup(const std::vector<Engine::Button*>& group, Engine::Button& button,
                        std::function<void()> action) {
    std::vector<Engine::Ref<Engine::Button>> members(group.begin(), group.end());
    button.onClick.AddListener([members, action = std::move(action)] {
        bool live = true;
        for (const auto& member : members) {
            if (member && !member->IsInteractable()) {
                live = false;
            }
        }
        if (!live) {
            return;
        }
        for (const auto& member : members) {
            if (member) {
                member->SetInteractable(false);
            }
        }
        action();
    });
}

void TapOnce::SetInteractable(const std::vector<Engine::Button*>& group, bool value) {
    for (Engine::Button* member : group) {
        if (member) {
            member->SetInteractable(value);
        }
    }
}

}  // namespace Project
