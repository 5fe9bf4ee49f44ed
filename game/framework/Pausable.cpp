/*
 * Freezes a subtree and restores it later. Update compares the flag with its value from the
 * previous call and runs Pause or Resume on a change; Pause records what it stops, and Resume
 * works through those records. The two have to alternate, since a second Pause in a row would
 * record the animators' speed as the 0 set by the first.
 */
#include "game/framework/Pausable.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/framework/ComponentExtensions.h"

namespace Orvane::Core {

void Pausable::Update() {
    if (pausing != prevPausing) {
        if (pausing) {
            Pause();
        } else {
            Resume();
        }
    }
    prevPausing = pausing;
}

// Matches by address, so the children of an ignored object are still paused unless they are listed
// too.
bool Pausable::Ignored(const Engine::GameObject& object) const {
    for (const auto& ignored : ignoreObjects) {
        if (ignored.Get() == &object) {
            return true;
        }
    }
    return false;
}

// This component is excluded as well, so pausing doesn't switch off the one whose Update later
// calls Resume.
bool Pausable::IsBehaviour(const Engine::Component& component) const {
    return &component != this && &component != &component.transform() &&
           !dynamic_cast<const Engine::Rigidbody*>(&component) &&
           !dynamic_cast<const Engine::Collider*>(&component) &&
           !dynamic_cast<const Engine::MeshFilter*>(&component) &&
           !dynamic_cast<const Engine::MeshRenderer*>(&component) &&
           !dynamic_cast<const Engine::LineRenderer*>(&component) &&
           !dynamic_cast<const Engine::ParticleSystem*>(&component) &&
           !dynamic_cast<const Engine::Animator*>(&component);
}

void Pausable::Pause() {
    rigidbodyVelocities.clear();
    pausingRigidbodies.clear();
    pausingBehaviours.clear();
    for (Engine::Rigidbody* body : GetComponentsInChildren<Engine::Rigidbody>(true)) {
        // Bodies already asleep aren't recorded, so Resume doesn't wake them.
        if (body->IsSleeping() || Ignored(body->gameObject())) {
            continue;
        }
        // The velocities are read before Sleep. Both lists grow together, so index i names the
        // same body in each.
        rigidbodyVelocities.push_back({body->velocity(), body->angularVelocity()});
        pausingRigidbodies.emplace_back(body);
        body->Sleep();
    }
    gameObject().VisitDescendants(true, [&](Engine::GameObject& object) {
        if (Ignored(object)) {
            return;
        }
        for (const auto& component : object.components()) {
            Engine::Component* behaviour = component.get();
            // Only components enabled at this moment are recorded, so Resume leaves alone those
            // that were already off.
            if (behaviour->enabled() && IsBehaviour(*behaviour)) {
                behaviour->SetEnabled(false);
                pausingBehaviours.emplace_back(behaviour);
            }
        }
    });
    animators.clear();
    animatorSpeeds.clear();
    for (Engine::Animator* animator : GetComponentsInChildren<Engine::Animator>(true)) {
        animators.emplace_back(animator);
        animatorSpeeds.push_back(animator->speed);
        animator->speed = 0;
    }
    particles.clear();
    for (Engine::ParticleSystem* system : GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        particles.emplace_back(system);
    }
    ComponentExtensions::SetPause(particles, true);
}

void Pausable::Resume() {
    for (size_t i = 0; i < pausingRigidbodies.size(); ++i) {
        // A body destroyed during the pause gives null here. Its slot stays in the list, so if
        // body 0 is gone, body 1 still gets velocity 1.
        if (Engine::Rigidbody* body = pausingRigidbodies[i].Get()) {
            body->WakeUp();
            body->SetVelocity(rigidbodyVelocities[i].velocity);
            body->SetAngularVelocity(rigidbodyVelocities[i].angularVeloccity);
        }
    }
    for (auto& behaviour : pausingBehaviours) {
        if (behaviour) {
            behaviour->SetEnabled(true);
        }
    }
    pausingBehaviours.clear();
    for (size_t i = 0; i < animators.size(); ++i) {
        if (Engine::Animator* animator = animators[i].Get()) {
            animator->speed = animatorSpeeds[i];
        }
    }
    ComponentExtensions::SetPause(particles, false);
    pausingRigidbodies.clear();
    rigidbodyVelocities.clear();
}

}  // namespace Orvane::Core
