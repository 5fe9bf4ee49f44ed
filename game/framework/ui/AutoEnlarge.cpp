#include "game/framework/ui/AutoEnlarge.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

void AutoEnlarge::Awake() {
    transform().SetLocalScale(glm::vec3(0.0f));
}

void AutoEnlarge::OnEnable() {
    transform().SetLocalScale(glm::vec3(0.0f));
    tween.Start(lifeTime, delay);
}

void AutoEnlarge::OnDisable() {
    transform().SetLocalScale(glm::vec3(0.0f));
    tween.Kill();
}

void AutoEnlarge::Update() {
    if (!tween.isRunning()) {
        return;
    }
    float t = tween.Step(Engine::Time::deltaTime);
    transform().SetLocalScale(glm::vec3(maxSize * t));
    if (!tween.isRunning()) {
        Engine::GameObject::Destroy(&gameObject());
    }
}

void AutoEnlarge::Bind(AutoEnlarge& enlarge, Engine::FieldReader& fields) {
    fields.Read("maxSize", enlarge.maxSize);
    fields.Read("delay", enlarge.delay);
    fields.Read("lifeTime", enlarge.lifeTime);
}

}  // namespace Orvane::Core
