/*
 * Reads the widget refs of one reward from its prefab fields.
 */
#include "game/screens/battle/SupplyButton.h"

namespace Project {

void SupplyButton::Bind(SupplyButton& self, Engine::FieldReader& fields) {
    fields.Read("frame", self.frame);
    fields.Read("icon", self.icon);
    fields.Read("quantityText", self.quantityText);
    fields.Read("button", self.button);
}

}  // namespace Project
