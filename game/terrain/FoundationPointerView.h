#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"

namespace Project {

// The foundation's pointer: bobs up and down, and every fourth beat turns once about its axis.
class FoundationPointerView : public Engine::Component {
public:
    float baseY = 1.0f;
    float speed = 1.0f;
    float magnitude = 0.3f;
    float moveTime = 0.0f;
    float positionY = 0.0f;
    float rotationY = 0.0f;

    // Height curve (0 .. 1 and back over one beat) and turn curve (0 .. 1 eased over one beat).
    static float PositionYCurve(float time);
    static float RotationYCurve(float time);

    void Update() override;
    static void Bind(FoundationPointerView& self, Engine::FieldReader& fields);
};

}  // namespace Project
