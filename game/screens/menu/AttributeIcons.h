#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/TowerAttributeData.h"

namespace Project {

// The badges of a unit's notable attributes.
class AttributeIcons : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> antiCamoIcon;

    void SetData(const TowerAttributeData& data);

    static void Bind(AttributeIcons& self, Engine::FieldReader& fields);
};

}  // namespace Project
