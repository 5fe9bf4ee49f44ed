/*
 * Keeps the tree of objects and turns changes to it into component callbacks. Create and SetParent
 * hand an object to its parent's ChildList, or to the scene's root list, which then owns it.
 * SetActive and SetParent work out whether the object is active through all its ancestors, and
 * wake or disable the components of the subtree when that changes. Destroy only marks its target
 * and queues it with the scene, while DestroyImmediate runs the callbacks and frees the object at
 * once.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
// Searches depth first, so a match below the first root wins over a later root of the same name.
// An inactive or marked object hides its whole subtree.
GameObject* FindActiveByName(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (!object->activeSelf() || object->IsMarkedForDestroy()) {
            continue;
        }
        if (object->name == name) {
            return object.get();
        }
        if (GameObject* found = FindActiveByName(object->children(), name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject::GameObject(std::string objectName, TransformKind kind) : name(std::move(objectName)) {
    std::unique_ptr<Transform> own;
    if (kind == TransformKind::Rect) {
        own = std::make_unique<RectTransform>();
        layer = 5;
    } else {
        own = std::make_unique<Transform>();
    }
    transformComponent = own.get();
    own->owner = this;
    // Room for the usual few components at once, instead of growing one by one.
    componentList.reserve(4);
    // Counts as awake from the start, so RunAwake never calls Awake on the transform.
    own->awoken = true;
    componentList.push_back(std::move(own));
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    childObjects.Clear();
    // Popped one by one because a vector does not promise the order in which it destroys its
    // elements; the transform, added first, goes last.
    while (!componentList.empty()) {
        componentList.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, GameObject* parent, TransformKind kind) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), kind));
    GameObject& result = *object;
    result.parentObject = parent;
    if (parent) {
        parent->childObjects.Add(std::move(object));
    } else {
        Scene::Current().rootObjects.Add(std::move(object));
    }
    return result;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    componentList.push_back(std::move(component));
    ++componentStamp;
    Scene& scene = Scene::Current();
    scene.Register(added);
    // While batchDepth is nonzero the component is only registered, and Awake waits for a later
    // RunAwake, such as the one in ActivateHierarchy.
    if (scene.batchDepth == 0 && activeInHierarchy()) {
        added.RunAwake();
    }
    return added;
}

void GameObject::RemoveComponent(Component& component) {
    if (&component == transformComponent) {
        Log::Error("A transform cannot be removed from " + name);
        return;
    }
    if (component.enableSent) {
        component.SendDisable();
    }
    if (component.awoken) {
        component.OnDestroy();
    }
    // Looked up only after the callbacks, since they may have added or removed components and
    // shifted the positions.
    auto found = std::find_if(componentList.begin(), componentList.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    if (found != componentList.end()) {
        componentList.erase(found);
        ++componentStamp;
    }
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children()) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

ChildList& GameObject::SiblingList() {
    return parentObject ? parentObject->childObjects : Scene::Current().rootObjects;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject) {
        return;
    }
    // The walk starts at newParent itself, so parenting an object to itself is refused too.
    for (GameObject* up = newParent; up; up = up->parentObject) {
        if (up == this) {
            Log::Error("Cannot parent " + name + " under its own descendant");
            return;
        }
    }
    // Activity and world pose are read before the move, because both depend on the old ancestors.
    const bool wasActive = activeInHierarchy();
    glm::vec3 worldPosition = transform().position();
    glm::quat worldRotation = transform().rotation();
    glm::vec3 worldScale = transform().lossyScale();

    // SiblingList follows parentObject, so the object must leave the old list before that changes
    // and join the new one after. In between, this local pointer is the sole owner.
    std::unique_ptr<GameObject> self = SiblingList().Remove(*this);
    parentObject = newParent;
    SiblingList().Add(std::move(self));
    transform().MarkWorldDirty();

    if (worldPositionStays) {
        transform().SetPosition(worldPosition);
        transform().SetRotation(worldRotation);
        glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.0f);
        // Divides by the parent's size and puts its sign back: world scale 6 under a parent of -2
        // gives 6 / 2 * -1 = -3. The small constants keep a parent scale of 0 from dividing by
        // zero or yielding sign 0.
        transform().SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                                  glm::sign(parentScale + glm::vec3(1e-12f)));
    }
    const bool isActive = activeInHierarchy();
    if (isActive && !wasActive) {
        ActivateHierarchy();
    } else if (wasActive && !isActive) {
        DeactivateHierarchy();
    }
}

int GameObject::SiblingIndex() const {
    // Reading items() closes the holes first, so the slot equals the index. With the middle of
    // three children removed, the last still has slot 2 until this makes it 1.
    const_cast<GameObject*>(this)->SiblingList().items();
    return siblingSlot;
}

void GameObject::SetSiblingIndex(int index) {
    SiblingList().Move(*this, index);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parentObject) {
        if (!object->activeFlag) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == activeFlag) {
        return;
    }
    const bool parentActive = !parentObject || parentObject->activeInHierarchy();
    activeFlag = value;
    // Under an inactive ancestor only the flag changes; the callbacks come when that ancestor is
    // activated.
    if (!parentActive) {
        return;
    }
    if (value) {
        ActivateHierarchy();
    } else {
        DeactivateHierarchy();
    }
}

void GameObject::ActivateHierarchy() {
    VisitDescendants(false, [](GameObject& object) {
        for (size_t i = 0; i < object.componentList.size(); ++i) {
            Component& component = *object.componentList[i];
            // Checked before each component because an Awake or OnEnable may deactivate the
            // object; the rest then wait for the next activation. The loop goes by index since
            // callbacks may also add components and reallocate the list.
            if (!object.activeInHierarchy()) {
                return;
            }
            component.RunAwake();
        }
    });
}

void GameObject::DeactivateHierarchy() {
    // Visits inactive objects as well, because the subtree already counts as inactive here and
    // would otherwise be skipped. enableSent picks out the components still owed an OnDisable.
    VisitDescendants(true, [](GameObject& object) {
        for (size_t i = 0; i < object.componentList.size(); ++i) {
            Component& component = *object.componentList[i];
            if (component.enableSent) {
                component.SendDisable();
            }
        }
    });
}

void GameObject::RunDestroyCallbacks() {
    VisitDescendants(true, [](GameObject& object) {
        object.destroying = true;
        object.markedForDestroy = true;
        for (size_t i = 0; i < object.componentList.size(); ++i) {
            Component& component = *object.componentList[i];
            component.markedForDestroy = true;
            if (component.enableSent) {
                component.SendDisable();
            }
        }
    });
    // A second pass, so the whole subtree has been marked and disabled before the first OnDestroy
    // runs.
    VisitDescendants(true, [](GameObject& object) {
        for (size_t i = 0; i < object.componentList.size(); ++i) {
            Component& component = *object.componentList[i];
            if (component.awoken && &component != object.transformComponent) {
                component.OnDestroy();
            }
        }
    });
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->markedForDestroy) {
        return;
    }
    object->markedForDestroy = true;
    Scene::Current().pendingObjects.emplace_back(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->markedForDestroy) {
        return;
    }
    // A transform cannot go alone, so destroying it destroys its object.
    if (component == component->owner->transformComponent) {
        Destroy(component->owner);
        return;
    }
    component->markedForDestroy = true;
    Scene::Current().pendingComponents.emplace_back(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    // Tests destroying rather than markedForDestroy, so an object already queued by Destroy still
    // gets through, while a nested call during its own teardown returns.
    if (!object || object->destroying) {
        return;
    }
    // The callbacks may free the object, so this reference is checked before it is touched again.
    Ref<GameObject> alive(object);
    object->RunDestroyCallbacks();
    if (!alive) {
        return;
    }
    if (object->siblingSlot >= 0) {
        std::unique_ptr<GameObject> doomed = object->SiblingList().Remove(*object);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    if (object->parentObject) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name);
        return;
    }
    object->dontDestroyOnLoad = true;
}

GameObject* GameObject::Find(std::string_view objectName) {
    return FindActiveByName(Scene::Current().roots(), objectName);
}

}  // namespace Engine
