/*
 * Switches a skill on or off in one call, so that the flag, the button and the icon's tint stay in
 * step; the flag changes even without the widgets.
 */
#include "game/screens/battle/SkillButton.h"

namespace Project {

void SkillButton::ChangeAvility(bool value) {
    available = value;
    if (button) {
        button->SetInteractable(value);
    }
    if (icon) {
        icon->color = value ? Engine::Color::white() : Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
}

void SkillButton::Bind(SkillButton& self, Engine::FieldReader& fields) {
    fields.Read("button", self.button);
    fields.Read("icon", self.icon);
    fields.Read("quantityText", self.quantityText);
}

}  // namespace Project
