/*
 * Keeps an object turning with one endless tween, started on the first frame if isPlay is set. The
 * handle in rotation is what later calls use to end that spin.
 */
#include "game/framework/ui/SelfRotate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

void SelfRotate::Start() {
    if (isPlay) {
        // Linear, so the steps join into an even spin.
        rotation = Engine::Tween::LocalRotateBy(transform(), rotationAxis, stepSeconds)
                       .SetEase(Engine::Ease::Linear)
                       .SetLoops(-1, Engine::LoopType::Incremental);
    }
}

void SelfRotate::Destruct(float time) {
    Engine::GameObject* object = &gameObject();
    Engine::Tween::DelayedCall(
        time, [object] { Engine::GameObject::Destroy(object); }, true)
        .SetLink(*object);
}

void SelfRotate::ResetRotation() {
    // Killed first, or the endless spin would keep turning the object against the reset tween
    // started below.
    rotation.Kill();
    isPlay = false;
    Engine::Tween::Rotate(transform(), glm::vec3(0.0f), resetSeconds);
}

void SelfRotate::Bind(SelfRotate& rotate, Engine::FieldReader& fields) {
    fields.Read("isPlay", rotate.isPlay);
    fields.Read("rotationAxis", rotate.rotationAxis);
}

}  // namespace Orvane::Core
