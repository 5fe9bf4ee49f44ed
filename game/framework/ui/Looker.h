#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

// Keeps its object turned about the vertical axis towards a target.
class Looker : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;

    void Update() override;

    static void Bind(Looker& looker, Engine::FieldReader& fields);
};

}  // namespace Orvane::Core
