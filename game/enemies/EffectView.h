#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class FieldReader;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Project {

// A short-lived pooled effect ("Coin", "MassCoin", "Death", "Warp", "Freeze"): plays its particles
// when handed out and goes back after `duration` seconds of game time (so it waits while paused and
// goes sooner in fast play).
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

// A kill's coin: spins while it shows and rings when it goes.
class CoinView : public EffectView {
public:
    static void Bind(CoinView& view, Engine::FieldReader& fields);
    static constexpr float degreesPerSecond = 13.0f * 60.0f;

    Engine::Ref<Engine::Transform> body;
    void Update() override;

protected:
    void OnDeath() override;
};

}  // namespace Project
