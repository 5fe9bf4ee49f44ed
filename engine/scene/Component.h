#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEventData;

// A behaviour attached to a GameObject. The scene calls the lifecycle in this order:
// Awake (when its object is first active), OnEnable, Start (before the first Update or FixedUpdate),
// FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

    // Pointer events from the event system. The defaults (engine/ui/PointerEventData.cpp) tell it
    // that this component ignores the event, so it bubbles on to the parent.
    virtual void OnPointerDown(const PointerEventData& eventData);
    virtual void OnPointerUp(const PointerEventData& eventData);
    virtual void OnPointerClick(const PointerEventData& eventData);
    virtual void OnDrag(const PointerEventData& eventData);
    virtual void OnEndDrag(const PointerEventData& eventData);

    bool IsAwake() const { return awoken; }
    bool IsStarted() const { return started; }

private:
    friend class GameObject;
    friend class Scene;

    void RunAwake();
    void RunStartIfNeeded();

    GameObject* owner = nullptr;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool enableSent = false;  // OnEnable delivered without a matching OnDisable
    bool markedForDestroy = false;
    int sceneSlot = -1;
};

}  // namespace Engine

// Component templates are defined in GameObject.h, which needs the complete Component.
#include "engine/scene/GameObject.h"
