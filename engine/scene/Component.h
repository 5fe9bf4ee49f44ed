#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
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

    // The per-frame calls a type overrides; the scene walks a component only for those.
    enum PhaseBit : uint8_t { FixedUpdatePhase = 1, UpdatePhase = 2, LateUpdatePhase = 4, ContactCalls = 8 };
    template <class T>
    static constexpr uint8_t PhasesOf();
    // Whether the type overrides a trigger or collision callback, so the physics world need only
    // send those to objects that have such a component.
    bool HearsContacts() const { return (phases & ContactCalls) != 0; }

private:
    friend class GameObject;
    friend class Scene;

    void RunAwake();
    void RunStartIfNeeded();
    void SendEnable();
    void SendDisable();

    GameObject* owner = nullptr;
    uint8_t phases = 0;
    int phaseSlot[3] = {-1, -1, -1};
    int startSlot = -1;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool enableSent = false;  // OnEnable delivered without a matching OnDisable
    bool markedForDestroy = false;
    int sceneSlot = -1;
};

// An override declared private or protected cannot be named here; it is an override all the same.
#define ZENKEL_OVERRIDES(T, method, ...)                                                    \
    [] {                                                                                    \
        if constexpr (requires { &T::method; }) {                                           \
            return !std::is_same_v<decltype(&T::method), void (Component::*)(__VA_ARGS__)>; \
        } else {                                                                            \
            return true;                                                                    \
        }                                                                                   \
    }()

template <class T>
constexpr uint8_t Component::PhasesOf() {
    const bool contacts = ZENKEL_OVERRIDES(T, OnTriggerEnter, Collider&) ||
                          ZENKEL_OVERRIDES(T, OnTriggerStay, Collider&) ||
                          ZENKEL_OVERRIDES(T, OnTriggerExit, Collider&) ||
                          ZENKEL_OVERRIDES(T, OnCollisionEnter, const Collision&);
    return (ZENKEL_OVERRIDES(T, FixedUpdate) ? FixedUpdatePhase : 0) |
           (ZENKEL_OVERRIDES(T, Update) ? UpdatePhase : 0) |
           (ZENKEL_OVERRIDES(T, LateUpdate) ? LateUpdatePhase : 0) | (contacts ? ContactCalls : 0);
}
#undef ZENKEL_OVERRIDES

}  // namespace Engine

// Component templates are defined in GameObject.h, which needs the complete Component.
#include "engine/scene/GameObject.h"
