/*
 * Connects animators to the application: Install registers the component type for templates and
 * adds an Update hook that advances every enabled animator by the frame's delta time. The list it
 * walks belongs to Animator, which adds and removes entries as components are enabled and
 * disabled.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"

namespace Engine {

namespace {
void BindAnimator(Animator& animator, FieldReader& fields) {
    std::string controller;
    fields.Read("controller", controller);
    if (!controller.empty()) {
        try {
            animator.SetController(AnimatorController::Load(controller));
        } catch (const Error& e) {
            // Puts the component and field in front of the loader's message, so the error shows
            // which template setting named the controller.
            throw Error(std::string("Animator.controller: ") + e.what());
        }
    }
    fields.Read("speed", animator.speed);
}
}  // namespace

void AnimationSystem::RegisterComponents() {
    ComponentRegistry::Register<Animator>("Animator", &BindAnimator);
}

void AnimationSystem::Install(Application& app) {
    RegisterComponents();
    app.AddHook(Application::Phase::Update, [] { Update(Time::deltaTime); });
}

void AnimationSystem::Update(float deltaSeconds) {
    // This refers to the live list. Indexing and reading the size again each round stay within
    // bounds if the list changes during the loop, where iterators could dangle.
    const auto& animators = Animator::enabledAnimators();
    for (size_t i = 0; i < animators.size(); ++i) {
        animators[i]->Evaluate(deltaSeconds);
    }
}

}  // namespace Engine
