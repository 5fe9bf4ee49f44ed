/*
 * Scales its object up from zero with a delayed tween and destroys the object when the tween
 * completes; disabling it first cancels both.
 */
#include "game/framework/ui/AutoEnlarge.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

void AutoEnlarge::Awake() {
    transform().SetLocalScale(glm::vec3(0.0f));
}

void AutoEnlarge::OnEnable() {
    transform().SetLocalScale(glm::vec3(0.0f));
    // A tween left from an earlier enable would compete for the scale and could destroy the object
    // early.
    grow.Kill();
    grow = Engine::Tween::Scale(transform(), maxSize, lifeTime).SetDelay(delay).OnComplete([this] {
        Engine::GameObject::Destroy(&gameObject());
    });
}

void AutoEnlarge::OnDisable() {
    transform().SetLocalScale(glm::vec3(0.0f));
    grow.Kill();
}

void AutoEnlarge::Bind(AutoEnlarge& enlarge, Engine::FieldReader& fields) {
    fields.Read("maxSize", enlarge.maxSize);
    fields.Read("delay", enlarge.delay);
    fields.Read("lifeTime", enlarge.lifeTime);
}

}  // namespace Orvane::Core
