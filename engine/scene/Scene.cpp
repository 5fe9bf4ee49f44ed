#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace Engine {

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

Scene::Scene() {
    MakeCurrent();
}

void Scene::Register(Component& component) {
    component.sceneSlot = static_cast<int>(behaviours.size());
    behaviours.push_back(&component);
    if (batchDepth > 0) {
        batched.emplace_back(&component);
    }
}

void Scene::Unregister(Component& component) {
    if (component.sceneSlot >= 0 && component.sceneSlot < static_cast<int>(behaviours.size())) {
        behaviours[component.sceneSlot] = nullptr;
        ++holes;
    }
    component.sceneSlot = -1;
}

void Scene::Compact() {
    if (iterating > 0 || holes == 0 || holes * 4 < behaviours.size()) {
        return;
    }
    size_t out = 0;
    for (Component* component : behaviours) {
        if (component) {
            component->sceneSlot = static_cast<int>(out);
            behaviours[out++] = component;
        }
    }
    behaviours.resize(out);
    holes = 0;
}

template <class Call>
void Scene::ForEachActive(Call&& call) {
    ++iterating;
    // Components added during the walk wait for the next frame.
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = behaviours[i];
        if (component && !component->markedForDestroy && component->isActiveAndEnabled()) {
            component->RunStartIfNeeded();
            // Start may disable or destroy it.
            if (behaviours[i] == component && component->isActiveAndEnabled()) {
                call(*component);
            }
        }
    }
    --iterating;
    Compact();
}

void Scene::FixedUpdate() {
    ForEachActive([](Component& component) { component.FixedUpdate(); });
}

void Scene::Update() {
    ForEachActive([](Component& component) { component.Update(); });
}

void Scene::LateUpdate() {
    ForEachActive([](Component& component) { component.LateUpdate(); });
}

void Scene::FlushDestroyed() {
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        auto components = std::move(pendingComponents);
        pendingComponents.clear();
        for (auto& ref : components) {
            if (Component* component = ref.Get()) {
                component->gameObject().RemoveComponent(*component);
            }
        }
        auto objects = std::move(pendingObjects);
        pendingObjects.clear();
        for (auto& ref : objects) {
            if (GameObject* object = ref.Get()) {
                GameObject::DestroyImmediate(object);
            }
        }
    }
    Compact();
}

void Scene::LoadNew() {
    std::vector<Ref<GameObject>> doomed;
    for (const auto& root : rootObjects) {
        if (!root->survivesSceneLoad()) {
            doomed.emplace_back(root.get());
        }
    }
    for (auto& ref : doomed) {
        if (GameObject* object = ref.Get()) {
            GameObject::DestroyImmediate(object);
        }
    }
    FlushDestroyed();
}

void Scene::Clear() {
    while (!rootObjects.empty()) {
        GameObject::DestroyImmediate(rootObjects.back().get());
    }
    pendingObjects.clear();
    pendingComponents.clear();
    batched.clear();
    batchDepth = 0;
    Compact();
}

Scene::AwakeBatch::AwakeBatch() {
    ++Current().batchDepth;
}

Scene::AwakeBatch::~AwakeBatch() {
    Scene& scene = Current();
    if (--scene.batchDepth > 0) {
        return;
    }
    auto waiting = std::move(scene.batched);
    scene.batched.clear();
    for (auto& ref : waiting) {
        Component* component = ref.Get();
        if (component && component->gameObject().activeInHierarchy()) {
            component->RunAwake();
        }
    }
}

}  // namespace Engine
