#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"

namespace Project {

// Asks for a tile of the board: a unit's fixed target or where a skill lands. Taps on other tiles
// are ignored; a mandatory choice has no cancel button; with uses left to count, it stays open
// until they are spent.
class TargetSelectorScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/TargetSelectorScreenView";
    static constexpr int tier = 3;

    static TargetSelectorScreenView& Create();

    Engine::Ref<Engine::Text> titleText, quantityText;
    Engine::Ref<Engine::GameObject> quantityBadge;
    Engine::Ref<Engine::Button> cancelButton;

    void SetContext(std::function<void(glm::ivec2)> action, std::vector<glm::ivec2> candidates,
                    Engine::ReactiveProperty<int>* quantity, const std::string& title, bool mandatory,
                    bool locked);
    void OnTileSelected(glm::ivec2 address);
    // The rings on the candidate tiles, gone with the selector.
    const std::vector<Engine::Ref<Engine::GameObject>>& Markers() const { return markers; }

    void OnDestroy() override;

    static void Bind(TargetSelectorScreenView& self, Engine::FieldReader& fields);

private:
    std::function<void(glm::ivec2)> client;
    std::vector<glm::ivec2> candidates;
    bool locked = false;
    bool announced = false;
    std::vector<Engine::Ref<Engine::GameObject>> markers;
};

}  // namespace Project
