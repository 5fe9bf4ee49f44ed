#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractView.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// A flying saucer of the story; its body keeps turning.
class UfoView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Drama/UfoView";
    // Degrees per frame about the vertical axis.
    static constexpr float turnPerFrame = 1.0f;

    Engine::Ref<Engine::GameObject> body;

    static UfoView& Create(Engine::GameObject* parent);

    void Update() override;

    static void Bind(UfoView& self, Engine::FieldReader& fields);
};

}  // namespace Project
