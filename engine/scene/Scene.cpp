/*
 * Drives registered components through Awake, Start, three per-frame phases and destruction.
 * Enlist() puts an enabled component into the list of each phase it implements and into the start
 * queue; Walk() first works off that queue, then calls the started ones in list order. Components
 * store their own list positions, so removal just nulls a slot, and Compact() closes the holes
 * once no walk is running. Destruction requests wait in the pending lists until FlushDestroyed().
 */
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
    // Serves here as a mark, 0 while registered and -1 otherwise, which keeps a repeated
    // Unregister() from lowering the count twice.
    component.sceneSlot = 0;
    ++liveComponents;
    if (batchDepth > 0) {
        batched.emplace_back(&component);
    }
}

void Scene::Unregister(Component& component) {
    if (component.sceneSlot >= 0) {
        --liveComponents;
    }
    component.sceneSlot = -1;
    Delist(component);
    if (component.startSlot >= 0) {
        // Nulled, not erased: RunPendingStarts() may be indexing this queue, and the startSlot
        // values of the other components must stay true.
        startQueue[component.startSlot] = nullptr;
        component.startSlot = -1;
    }
}

void Scene::Enlist(Component& component) {
    for (int phase = 0; phase < phaseCount; ++phase) {
        // Bit 0 stands for FixedUpdate, bit 1 for Update and bit 2 for LateUpdate, so phases == 5
        // joins lists 0 and 2. The slot test prevents a second entry.
        if ((component.phases & (1 << phase)) && component.phaseSlot[phase] < 0) {
            component.phaseSlot[phase] = static_cast<int>(phaseLists[phase].size());
            phaseLists[phase].push_back(&component);
        }
    }
    if (!component.started && component.startSlot < 0) {
        component.startSlot = static_cast<int>(startQueue.size());
        startQueue.push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    for (int phase = 0; phase < phaseCount; ++phase) {
        if (component.phaseSlot[phase] >= 0) {
            phaseLists[phase][component.phaseSlot[phase]] = nullptr;
            component.phaseSlot[phase] = -1;
            ++phaseHoles[phase];
        }
    }
}

void Scene::Compact(int phase) {
    // Moving entries under a running walk would make its index skip components, so the holes wait
    // for a later call.
    if (iterating > 0 || phaseHoles[phase] == 0) {
        return;
    }
    auto& list = phaseLists[phase];
    size_t out = 0;
    for (Component* component : list) {
        if (component) {
            component->phaseSlot[phase] = static_cast<int>(out);
            list[out++] = component;
        }
    }
    list.resize(out);
    phaseHoles[phase] = 0;
}

void Scene::RunPendingStarts() {
    // Components enabled by a Start wait for the next walk, as do those added during a walk.
    const size_t count = startQueue.size();
    if (count == 0) {
        return;
    }
    ++iterating;
    for (size_t i = 0; i < count; ++i) {
        Component* component = startQueue[i];
        if (!component) {
            continue;
        }
        // The slot is given up before the check below, so a component that is skipped can be
        // queued again by a later Enlist().
        startQueue[i] = nullptr;
        component->startSlot = -1;
        // One disabled or deactivated since it was enabled waits for its next OnEnable.
        if (!component->markedForDestroy && component->isActiveAndEnabled()) {
            component->RunStartIfNeeded();
        }
    }
    --iterating;
    startQueue.erase(startQueue.begin(), startQueue.begin() + static_cast<std::ptrdiff_t>(count));
    // Entries queued during the loop have moved down by count: with count 3, one at index 4 is now
    // at 1, and its startSlot must follow.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        if (startQueue[i]) {
            startQueue[i]->startSlot = static_cast<int>(i);
        }
    }
}

template <class Call>
void Scene::Walk(int phase, Call&& call) {
    RunPendingStarts();
    ++iterating;
    auto& list = phaseLists[phase];
    // Components enabled during the walk wait for the next one; a disabled one leaves a hole.
    const size_t count = list.size();
    // Goes by index because a callback that enables components may grow the list and move its
    // storage.
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component && component->started && !component->markedForDestroy) {
            call(*component);
        }
    }
    --iterating;
    Compact(phase);
}

void Scene::FixedUpdate() {
    Walk(0, [](Component& component) { component.FixedUpdate(); });
}

void Scene::Update() {
    Walk(1, [](Component& component) { component.Update(); });
}

void Scene::LateUpdate() {
    Walk(2, [](Component& component) { component.LateUpdate(); });
}

void Scene::FlushDestroyed() {
    // Destroying can request more destruction, so rounds go on until both lists are empty. A Ref
    // whose target has gone in the meantime reads null and is skipped.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        // Swapped out and, when nothing new came in meanwhile, back in: the lists keep their storage.
        std::vector<Ref<Component>> components;
        components.swap(pendingComponents);
        for (auto& ref : components) {
            if (Component* component = ref.Get()) {
                component->gameObject().RemoveComponent(*component);
            }
        }
        if (pendingComponents.empty()) {
            components.clear();
            pendingComponents.swap(components);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingObjects);
        for (auto& ref : objects) {
            if (GameObject* object = ref.Get()) {
                GameObject::DestroyImmediate(object);
            }
        }
        if (pendingObjects.empty()) {
            objects.clear();
            pendingObjects.swap(objects);
        }
    }
    // Pooled and spawned roots come and go all battle; their holes close once a frame.
    rootObjects.items();
}

void Scene::LoadNew() {
    // Gathered first because destroying a root changes the list being walked.
    std::vector<Ref<GameObject>> doomed;
    for (const auto& root : roots()) {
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
    while (!roots().empty()) {
        GameObject::DestroyImmediate(roots().back().get());
    }
    pendingObjects.clear();
    pendingComponents.clear();
    batched.clear();
    batchDepth = 0;
    for (int phase = 0; phase < phaseCount; ++phase) {
        Compact(phase);
    }
    // A start walk in progress still erases its first count entries afterwards, so the queue must
    // keep its length until then.
    if (iterating == 0) {
        startQueue.clear();  // only holes are left
    }
}

Scene::AwakeBatch::AwakeBatch() {
    ++Current().batchDepth;
}

Scene::AwakeBatch::~AwakeBatch() {
    Scene& scene = Current();
    if (--scene.batchDepth > 0) {
        return;
    }
    // Taken out first: an Awake may open a batch of its own, which would otherwise append to the
    // list this loop is walking.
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
