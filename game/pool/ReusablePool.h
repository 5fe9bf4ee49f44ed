#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/pool/ReusableView.h"

namespace Project {

// The global pool of views, keyed by template path. Idle views wait switched off under the
// "AddressablePool" object, first in first out, and serve every later battle.
class ReusablePool {
public:
    // Builds a fresh instance for a key whose queue is empty.
    using Builder = std::function<Engine::GameObject&(Engine::GameObject* parent)>;

    // Loads the template at `key` when nothing is idle. Throws Engine::Error "Prefab not found: " +
    // key for a missing template, and one naming the template when its root is no ReusableView.
    static ReusableView& Pop(const std::string& key, Engine::GameObject* parent);
    static ReusableView& Pop(const std::string& key, Engine::GameObject* parent, const Builder& build);
    template <class T>
    static T& Pop(const std::string& key, Engine::GameObject* parent);

    // Builds views for `key` until `count` wait idle, so later hand-outs build nothing; a battle's
    // loading pays for them. Throws like Pop for a missing template or a root that is no view.
    static void Prewarm(const std::string& key, size_t count);
    static void Prewarm(const std::string& key, size_t count, const Builder& build);
    // Takes a view back under `key`; normally reached through the view's Dispose.
    static void Push(const std::string& key, ReusableView& view);
    static void Setup(const std::string& key);
    // Destroys every idle view.
    static void Clear();
    static size_t IdleCount(const std::string& key);

private:
    static ReusableView& HandOut(const std::string& key, ReusableView& view, Engine::GameObject* parent);
    static ReusableView& Adopt(const std::string& key, Engine::GameObject& instance);
    // First in first out over storage that is kept, so steady hand-outs and returns allocate nothing.
    struct IdleQueue {
        std::vector<Engine::Ref<ReusableView>> entries;
        size_t head = 0;
        bool empty() const { return head == entries.size(); }
        void push_back(ReusableView& view);
        ReusableView* pop_front();
    };
    // Views built ahead and never handed out, served in the order they were built once no returned
    // view waits: a battle then meets its views in the same order as when it builds them as it goes.
    struct Fresh {
        std::vector<Engine::Ref<ReusableView>> views;
        size_t next = 0;
    };
    static std::unordered_map<std::string, IdleQueue>& Queues();
    static std::unordered_map<std::string, Fresh>& FreshViews();
    static ReusableView* TakeFresh(const std::string& key);
    static inline Engine::Ref<Engine::GameObject> container;
};

template <class T>
T& ReusablePool::Pop(const std::string& key, Engine::GameObject* parent) {
    ReusableView& view = Pop(key, parent);
    if (auto* typed = dynamic_cast<T*>(&view)) {
        return *typed;
    }
    view.Dispose();
    throw Engine::Error("Prefab " + key + " does not carry the expected view");
}

}  // namespace Project
