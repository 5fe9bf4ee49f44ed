#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class FieldReader;
class GameObject;
}  // namespace Engine

namespace Project {

class HitterView;

// The picture of a sweep or beam. A sweep that lands its last hit in its first step is gone at once,
// so its picture lives on its own for a moment of real time (the same at every game speed), following
// the sweep while that still turns.
class SweepView : public ReusableView {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Tower/SweepView";
    static constexpr float showSeconds = 0.25f;
    // Beams are slivers; drawn at least this wide so they read.
    static constexpr float minimumWidth = 0.4f;
    // A beam shows as a bright ray of its own, this wide, rather than as a narrow fan.
    static constexpr float beamWidth = 0.9f;

    static void Register();
    static void Bind(SweepView& view, Engine::FieldReader& fields);
    // Null when the template holds no sweep picture.
    static SweepView* Create(Engine::GameObject* parent);

    void Show(HitterView& sweep, float width, float reach, bool beam = false);

    Engine::Ref<Engine::GameObject> fan;
    Engine::Ref<Engine::GameObject> ray;
    float Age() const { return age; }

    void Update() override;
    void OnReuse() override;

private:
    void Pose();

    PooledRef<HitterView> follow;
    glm::vec3 size{1.0f};
    float age = 0.0f;
};

}  // namespace Project
