#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameWorld.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;
class GameObject;

// The one live scene: owns the root objects, runs the per-frame callbacks of the enabled components
// that implement them and destroys what was marked at the end of the frame.
class Scene : public FrameWorld {
public:
    static Scene& Current();
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return rootObjects.items(); }

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    // Runs the deferred destructions, including those requested while destroying.
    void FlushDestroyed() override;
    // A new level: destroys every root that was not kept with DontDestroyOnLoad.
    void LoadNew();
    // Destroys everything at once, kept objects included (application quit, test teardown).
    void Clear() override;

    size_t LiveComponentCount() const { return liveComponents; }

    // While a batch is open, new components wait for Awake until the outermost batch closes, so
    // a template's whole tree exists (and its references resolve) before any Awake runs.
    class AwakeBatch {
    public:
        AwakeBatch();
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;
    };

private:
    friend class Component;
    friend class GameObject;

    void Register(Component& component);
    void Unregister(Component& component);
    // Enabled components join the lists of the phases they implement and wait for Start.
    void Enlist(Component& component);
    void Delist(Component& component);
    void RunPendingStarts();
    template <class Call>
    void Walk(int phase, Call&& call);
    void Compact(int phase);

    static constexpr int phaseCount = 3;
    ChildList rootObjects;
    // Removal leaves a hole so the order stays and a walk in progress is safe; holes close after it.
    std::vector<Component*> phaseLists[phaseCount];
    size_t phaseHoles[phaseCount] = {};
    std::vector<Component*> startQueue;
    size_t liveComponents = 0;
    int iterating = 0;
    std::vector<Ref<GameObject>> pendingObjects;
    std::vector<Ref<Component>> pendingComponents;
    int batchDepth = 0;
    std::vector<Ref<Component>> batched;
};

}  // namespace Engine
