/*
 * Shows the icon when the unit can detect camo and hides it otherwise; a prefab without the icon
 * is accepted.
 */
#include "game/screens/menu/AttributeIcons.h"

#include "engine/scene/GameObject.h"

namespace Project {

void AttributeIcons::SetData(const TowerAttributeData& data) {
    if (antiCamoIcon) {
        antiCamoIcon->SetActive(data.canDetectCamo);
    }
}

void AttributeIcons::Bind(AttributeIcons& self, Engine::FieldReader& fields) {
    fields.Read("antiCamoIcon", self.antiCamoIcon);
}

}  // namespace Project
