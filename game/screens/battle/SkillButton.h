#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace Project {

// One tomato skill in the battle screen's row: its picture and how many uses are left.
class SkillButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::UIImage> icon;
    Engine::Ref<Engine::Text> quantityText;

    // Available: enabled and drawn in full colour; otherwise disabled and greyed.
    void ChangeAvility(bool available);
    bool Available() const { return available; }

    static void Bind(SkillButton& self, Engine::FieldReader& fields);

private:
    bool available = false;
};

}  // namespace Project
