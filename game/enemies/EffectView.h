#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class FieldReader;
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Project {

// A short-lived pooled effect ("Coin", "MassCoin", "Death", "Warp", "Freeze", "Stun"): plays its
// particles when handed out and goes back after `duration` seconds of game time (so it waits while
// paused and goes sooner in fast play). A duration of 0 or less keeps it until its holder disposes it.
class EffectView : public ReusableView {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Effect/EffectView_";

    static void Register();
    static void Bind(EffectView& view, Engine::FieldReader& fields);
    // A pooled effect for the key under `parent` at `position` (world).
    static EffectView& Create(const std::string& key, Engine::GameObject* parent, glm::vec3 position);

    float duration = 2.0f;

    void Awake() override;
    void OnReuse() override;
    void Update() override;

protected:
    // After the effect went back; coins ring here.
    virtual void OnDeath() {}

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    float age = 0.0f;
};

}  // namespace Project
