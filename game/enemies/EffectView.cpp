/*
 * Plays a pooled particle effect and times its return. Awake gathers the particle systems once,
 * OnReuse restarts them with the age at zero, and Update adds up game time until the duration is
 * passed.
 */
#include "game/enemies/EffectView.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/pool/PrefixedKeys.h"
#include "game/pool/ReusablePool.h"

namespace Project {

void EffectView::Register() {
    Engine::ComponentRegistry::Register<EffectView>("EffectView", &EffectView::Bind);
}

void EffectView::Bind(EffectView& view, Engine::FieldReader& fields) {
    fields.Read("duration", view.duration);
}

EffectView& EffectView::Create(const std::string& key, Engine::GameObject* parent, glm::vec3 position) {
    static PrefixedKeys keys(prefabPrefix);
    EffectView& effect = ReusablePool::Pop<EffectView>(keys.Of(key), parent);
    // A world position, so it is set after the effect has its parent.
    effect.transform().SetPosition(position);
    return effect;
}

void EffectView::Awake() {
    for (auto* system : GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        particleSystems.emplace_back(system);
    }
}

void EffectView::OnReuse() {
    age = 0.0f;
    // The list holds every system below too, so each is reset on its own: no walk over the children.
    for (auto& system : particleSystems) {
        if (system) {
            system->Clear(false);
            system->Play(false);
        }
    }
}

void EffectView::Update() {
    // An effect lying in the pool must not age, or it would be disposed again.
    if (!IsHandedOut()) {
        return;
    }
    age += Engine::Time::deltaTime;
    if (duration > 0.0f && age > duration) {
        Dispose();
        // Reached only when time runs out: a holder calling Dispose itself does not trigger
        // OnDeath.
        OnDeath();
    }
}

}  // namespace Project
