#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ChildList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {

class Scene;
class Transform;

enum class TransformKind { Spatial, Rect };

// A node of the scene: owns its components (the transform first) and its children.
class GameObject : public Object {
public:
    // Creates an object under `parent` (a scene root when null). The scene owns it.
    static GameObject& Create(std::string name, GameObject* parent = nullptr,
                              TransformKind kind = TransformKind::Spatial);
    ~GameObject() override;

    std::string name;
    int layer = 0;
    std::string tag = "Untagged";

    Transform& transform() const { return *transformComponent; }
    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects.items(); }
    GameObject* FindChild(std::string_view childName) const;
    // Moves this object under `newParent` (a root when null), keeping its world pose when asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Storage for `count` children at once, for a parent that pooled objects come and go under.
    void ReserveChildren(size_t count) { childObjects.Reserve(count); }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool IsMarkedForDestroy() const { return markedForDestroy; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }
    // Raised whenever a component is added or removed, for caches of GetComponent results.
    uint32_t componentRevision() const { return componentStamp; }

    // Visits this object and its descendants depth first, parents before children.
    template <class Visitor>
    void VisitDescendants(bool includeInactive, Visitor&& visit);

    // Deferred to the end of the frame; takes the children with it.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys at once; for teardown and tests, never from inside a callback of the object itself.
    static void DestroyImmediate(GameObject* object);
    static void DontDestroyOnLoad(GameObject* object);
    bool survivesSceneLoad() const { return dontDestroyOnLoad; }

    // The first object with this name anywhere in the scene, active ones only.
    static GameObject* Find(std::string_view objectName);

private:
    friend class Scene;
    friend class Component;
    friend class ChildList;
    friend class Transform;

    GameObject(std::string objectName, TransformKind kind);
    Component& Attach(std::unique_ptr<Component> component);
    void ActivateHierarchy();
    void DeactivateHierarchy();
    void RunDestroyCallbacks();
    void RemoveComponent(Component& component);
    ChildList& SiblingList();

    GameObject* parentObject = nullptr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> componentList;
    ChildList childObjects;
    int siblingSlot = -1;
    uint32_t componentStamp = 0;
    bool activeFlag = true;
    bool markedForDestroy = false;
    bool dontDestroyOnLoad = false;
    bool destroying = false;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    static_cast<Component&>(result).phases = Component::PhasesOf<T>();
    Attach(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : componentList) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : componentList) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class Visitor>
void GameObject::VisitDescendants(bool includeInactive, Visitor&& visit) {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    visit(*this);
    const auto& slots = childObjects.slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) {
            slots[i]->VisitDescendants(includeInactive, visit);
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (auto* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children()) {
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->VisitDescendants(includeInactive, [&](GameObject& object) {
        auto own = object.GetComponents<T>();
        found.insert(found.end(), own.begin(), own.end());
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parentObject) {
        if (auto* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace Engine
