#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class FieldReader;
class Transform;
}  // namespace Engine

namespace Project {

// What a spray or blast looks like: a burst that swells to its radius and fades; no hits.
class FragmentView : public ReusableView {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Ammo/FragmentView_";

    static void Register();
    static void Bind(FragmentView& view, Engine::FieldReader& fields);
    // Null when there is no template for the kind.
    static FragmentView* Create(const std::string& kind, Engine::GameObject* parent);

    void Play(float radius);

    int maxAge = 60;
    Engine::Ref<Engine::Transform> body;

    void FixedUpdate() override;

private:
    int age = 0;
    float size = 1.0f;
};

}  // namespace Project
