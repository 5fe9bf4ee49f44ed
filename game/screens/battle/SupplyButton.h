/*
 * Holds the widgets of one reward and no logic; SupplyScreenView sets the picture and amount and
 * listens for the tap.
 */
#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace Project {

// One reward on the supply screen.
class SupplyButton : public Engine::Component {
public:
    // Scaled up from zero on opening; its scale decides when the reward can be taken.
    Engine::Ref<Engine::GameObject> frame;
    Engine::Ref<Engine::UIImage> icon;
    Engine::Ref<Engine::Text> quantityText;
    Engine::Ref<Engine::Button> button;

    static void Bind(SupplyButton& self, Engine::FieldReader& fields);
};

}  // namespace Project
