#pragma once

#include "engine/scene/Ref.h"

#include "engine/scene/Component.h"

namespace Engine {
class FieldReader;
class LineRenderer;
class Transform;
}  // namespace Engine

namespace Project {

// The reach of a unit drawn around it: a loop of 360 points and a fill that slowly turns.
class RangeCircleView : public Engine::Component {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Tower/RangeCircleView";
    static constexpr int points = 360;

    static void Register();
    static void Bind(RangeCircleView& view, Engine::FieldReader& fields);
    static RangeCircleView& Create(Engine::GameObject* parent);

    void Draw(float radius);
    float Radius() const { return radius; }

    Engine::Ref<Engine::Transform> fill;
    Engine::Ref<Engine::LineRenderer> line;
    float angleSpeed = 0.5f;

    void Update() override;

private:
    float radius = 0.0f;
    float fillAngle = 0.0f;
};

}  // namespace Project
