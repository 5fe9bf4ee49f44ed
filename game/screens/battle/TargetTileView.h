#pragma once

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Project {

// The spinning ring the target selector puts on each tile it will take, so the player sees where
// a tap counts.
class TargetTileView : public Engine::Component {
public:
    static constexpr const char* path = "Prefabs/Game/Tower/TargetTileView";

    Engine::Ref<Engine::Transform> circleContainer;
    Engine::Ref<Engine::GameObject> circle;
    // Degrees a frame.
    float speed = 2.0f;
    Engine::Color color{1.0f, 0.85f, 0.2f, 1.0f};
    float angle = 0.0f;

    static TargetTileView& Create(Engine::GameObject* parent);

    void Awake() override;
    void Update() override;

    static void Bind(TargetTileView& self, Engine::FieldReader& fields);
};

}  // namespace Project
