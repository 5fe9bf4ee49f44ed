/*
 * Drives a component's lifecycle callbacks from a few flags, so that Awake and Start run once each
 * and OnEnable is paired with OnDisable however often the component or its object is switched.
 */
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
        SendEnable();
    } else if (!value && enableSent) {
        SendDisable();
    }
}

void Component::SendEnable() {
    // Set before the callback, so an OnEnable that calls SetEnabled(false) still gets its
    // OnDisable.
    enableSent = true;
    Scene::Current().Enlist(*this);
    OnEnable();
}

void Component::SendDisable() {
    enableSent = false;
    Scene::Current().Delist(*this);
    OnDisable();
}

void Component::RunAwake() {
    if (!awoken) {
        awoken = true;
        Awake();
    }
    // Tested after Awake, which may itself have disabled the component or deactivated its object.
    if (enabledSelf && !enableSent && !markedForDestroy && owner->activeInHierarchy()) {
        SendEnable();
    }
}

void Component::RunStartIfNeeded() {
    if (!started) {
        started = true;
        Start();
    }
}

}  // namespace Engine
