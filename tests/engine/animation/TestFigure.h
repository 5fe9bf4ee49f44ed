#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The figure of the animation fixtures (tests/fixtures/animation): a red leg box the walk moves
// from x -2 to 2 in a second, and an arm at (0, 0.5, 1.5) whose blue hand, one unit up the arm,
// the half-second swing turns 90 degrees about Z while growing it to twice its size and back.
// Its controller is "Animations/Figure", so the asset root must be the fixtures'.
inline Engine::GameObject& BuildTestFigure(const char* name = "Figure") {
    auto& figure = Engine::GameObject::Create(name);
    const auto part = [](Engine::GameObject& object, Engine::Color color) {
        object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(Engine::PrimitiveKind::Box);
        object.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>("Standard", color));
    };
    part(Engine::GameObject::Create("Leg", &figure), Engine::Color::red());
    auto& arm = Engine::GameObject::Create("Arm", &figure);
    arm.transform().SetLocalPosition({0, 0.5f, 1.5f});
    auto& hand = Engine::GameObject::Create("Hand", &arm);
    hand.transform().SetLocalPosition({0, 1, 0});
    hand.transform().SetLocalScale(glm::vec3(0.5f));
    part(hand, Engine::Color::blue());
    figure.AddComponent<Engine::Animator>().SetController(
        Engine::AnimatorController::Load("Animations/Figure"));
    return figure;
}
