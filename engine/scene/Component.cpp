#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {

Component::~Component() {
    Scene::Current().Unregister(*this);
}

Transform& Component::transform() const {
    return owner->transform();
}

const std::string& Component::name() const {
    return owner->name;
}

bool Component::isActiveAndEnabled() const {
    return enabledSelf && awoken && owner->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (value == enabledSelf) {
        return;
    }
    enabledSelf = value;
    if (!awoken || !owner->activeInHierarchy()) {
        return;
    }
    if (value && !enableSent) {
        enableSent = true;
        OnEnable();
    } else if (!value && enableSent) {
        enableSent = false;
        OnDisable();
    }
}

void Component::RunAwake() {
    if (!awoken) {
        awoken = true;
        Awake();
    }
    if (enabledSelf && !enableSent && !markedForDestroy && owner->activeInHierarchy()) {
        enableSent = true;
        OnEnable();
    }
}

void Component::RunStartIfNeeded() {
    if (!started) {
        started = true;
        Start();
    }
}

}  // namespace Engine
