#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

// A pointing finger that bobs up and down.
class FingerIcon : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> icon;
    float a = 0;

    void Update() override;

    static void Bind(FingerIcon& finger, Engine::FieldReader& fields);
};

}  // namespace Orvane::Core
