#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/framework/AbstractView.h"

namespace Project {

// The marker hovering over a start: spins slowly, rises while a wave runs and sinks between waves.
class StartPointView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "StartPointView";
    static constexpr const char* templatePath = "Prefabs/Game/Stage/StartPointView";
    static constexpr float degreesPerStep = 0.3f;
    static constexpr float moveSeconds = 1.0f;

    Engine::Ref<Engine::Transform> ufo;
    float upY = 1.6f;
    float downY = 0.8f;
    float angle = 0.0f;

    static StartPointView& Create(Engine::GameObject* parent);
    void Up();
    void Down();

    void Awake() override;
    void FixedUpdate() override;

    static void Bind(StartPointView& self, Engine::FieldReader& fields);

private:
    void MoveTo(float y);
};

}  // namespace Project
