#pragma once

#include "engine/scene/Ref.h"
#include "game/enemies/EffectView.h"

namespace Engine {
class FieldReader;
class Transform;
}  // namespace Engine

namespace Project {

// A kill's coin: spins while it shows and rings when it goes.
class CoinView : public EffectView {
public:
    static void Register();
    static void Bind(CoinView& view, Engine::FieldReader& fields);
    static constexpr float degreesPerSecond = 13.0f * 60.0f;

    Engine::Ref<Engine::Transform> body;
    void Update() override;

protected:
    void OnDeath() override;
};

}  // namespace Project
