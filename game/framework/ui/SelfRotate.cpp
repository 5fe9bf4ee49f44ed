#include "game/framework/ui/SelfRotate.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

void SelfRotate::Start() {
    spinning = isPlay;
}

void SelfRotate::Destruct(float time) {
    destructIn = time;
}

void SelfRotate::ResetRotation() {
    spinning = false;
    isPlay = false;
    resetFrom = transform().localRotation();
    resetTween.Start(0.5f);
}

void SelfRotate::Update() {
    Engine::Transform& own = transform();
    if (spinning) {
        own.SetLocalRotation(
            own.localRotation() *
            Engine::Transform::FromEuler(rotationAxis * (Engine::Time::deltaTime / stepSeconds)));
    } else if (resetTween.isRunning()) {
        float t = resetTween.Step(Engine::Time::deltaTime);
        own.SetLocalRotation(glm::slerp(resetFrom, glm::quat(1, 0, 0, 0), t));
    }
    if (destructIn >= 0) {
        destructIn -= Engine::Time::unscaledDeltaTime;
        if (destructIn <= 0) {
            destructIn = -1;
            Engine::GameObject::Destroy(&gameObject());
        }
    }
}

void SelfRotate::Bind(SelfRotate& rotate, Engine::FieldReader& fields) {
    fields.Read("isPlay", rotate.isPlay);
    fields.Read("rotationAxis", rotate.rotationAxis);
}

}  // namespace Orvane::Core
