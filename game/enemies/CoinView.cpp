/*
 * Spins the coin's body around the y axis each update and plays a sound on death, leaving the rest
 * to EffectView.
 */
#include "game/enemies/CoinView.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace Project {

void CoinView::Register() {
    Engine::ComponentRegistry::Register<CoinView>("CoinView", &CoinView::Bind);
}

void CoinView::Bind(CoinView& view, Engine::FieldReader& fields) {
    EffectView::Bind(view, fields);
    fields.Read("body", view.body);
}

void CoinView::Update() {
    if (body) {
        // Scaling by deltaTime keeps the spin independent of frame rate: 780 degrees per second is
        // 13 degrees in a 1/60 s frame.
        body->Rotate(glm::vec3(0.0f, degreesPerSecond * Engine::Time::deltaTime, 0.0f));
    }
    EffectView::Update();
}

void CoinView::OnDeath() {
    Engine::SoundManager::Instance().PlayLocalSound("Coin");
}

}  // namespace Project
