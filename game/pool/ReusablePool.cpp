/*
 * Lends out views by key and takes them back for reuse. Pop looks in three places in turn: the
 * queue of returned views, the views Prewarm built ahead, and last the builder; HandOut then
 * finishes the view whichever way it came. Push switches a returned view off and queues it under
 * its key. Both tables hold Refs that read as null once a view is destroyed, so takers check what
 * they get.
 */
#include "game/pool/ReusablePool.h"

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"

namespace Project {

// Built on first call, so the table exists whenever it is first asked for.
std::unordered_map<std::string, ReusablePool::IdleQueue>& ReusablePool::Queues() {
    static std::unordered_map<std::string, IdleQueue> queues;
    return queues;
}

std::unordered_map<std::string, ReusablePool::Fresh>& ReusablePool::FreshViews() {
    static std::unordered_map<std::string, Fresh> fresh;
    return fresh;
}

ReusableView* ReusablePool::TakeFresh(const std::string& key) {
    auto found = FreshViews().find(key);
    if (found == FreshViews().end()) {
        return nullptr;
    }
    Fresh& fresh = found->second;
    // Steps past views that died while waiting; next moves on either way, so no entry is served
    // twice.
    while (fresh.next < fresh.views.size()) {
        ReusableView* view = fresh.views[fresh.next++].Get();
        if (view && !view->gameObject().IsMarkedForDestroy()) {
            return view;
        }
    }
    // All entries are used up, so the whole record goes; a later Prewarm starts a new one.
    FreshViews().erase(found);
    return nullptr;
}

void ReusablePool::IdleQueue::push_back(ReusableView& view) {
    // Served entries make room once they are half the queue.
    if (head > 0 && head * 2 >= entries.size()) {
        // With head = 3 and 6 entries, the 3 served ones are erased and the 3 waiting ones move to
        // the front. The vector keeps its capacity.
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
    entries.emplace_back(&view);
}

ReusableView* ReusablePool::IdleQueue::pop_front() {
    // The queue must not be empty. The result is null when the view was destroyed while it waited,
    // which Pop checks.
    ReusableView* view = entries[head++].Get();
    if (head == entries.size()) {
        entries.clear();
        head = 0;
    }
    return view;
}

void ReusablePool::Setup(const std::string& key) {
    // Leaves an existing queue untouched, so Setup can run before every use of a key.
    Queues().try_emplace(key);
    if (!container) {
        Engine::GameObject& object = Engine::GameObject::Create("AddressablePool");
        Engine::GameObject::DontDestroyOnLoad(&object);
        container = &object;
    }
}

ReusableView& ReusablePool::Pop(const std::string& key, Engine::GameObject* parent) {
    return Pop(key, parent, [&key](Engine::GameObject* under) -> Engine::GameObject& {
        return Engine::Templates::Instantiate(key, under);
    });
}

ReusableView& ReusablePool::Pop(const std::string& key, Engine::GameObject* parent, const Builder& build) {
    Setup(key);
    auto& queue = Queues()[key];
    // Views destroyed while idle (a scene cleared under them) are dropped, never handed out.
    while (!queue.empty()) {
        ReusableView* view = queue.pop_front();
        if (view && !view->gameObject().IsMarkedForDestroy()) {
            // Raising the count makes a PooledRef from an earlier use come up empty. Views built
            // ahead skip this, as theirs is a first hand-out.
            ++view->reusedCount;
            view->gameObject().SetActive(true);
            return HandOut(key, *view, parent);
        }
    }
    if (ReusableView* fresh = TakeFresh(key)) {
        fresh->gameObject().SetActive(true);
        return HandOut(key, *fresh, parent);
    }
    // A missing view component throws inside Adopt, before anything is marked as handed out.
    return HandOut(key, Adopt(key, build(parent)), parent);
}

void ReusablePool::Prewarm(const std::string& key, size_t count) {
    Prewarm(key, count, [&key](Engine::GameObject* under) -> Engine::GameObject& {
        return Engine::Templates::Instantiate(key, under);
    });
}

void ReusablePool::Prewarm(const std::string& key, size_t count, const Builder& build) {
    // Counts returned and prebuilt views together: with 2 idle and a count of 5, the loop runs for
    // i = 2, 3 and 4 and builds three.
    const size_t idle = IdleCount(key);
    if (idle >= count) {
        return;
    }
    Setup(key);
    // Room for every view to come back at once, so returns during the battle allocate nothing.
    Queues()[key].entries.reserve(Queues()[key].entries.size() + count);
    Fresh& fresh = FreshViews()[key];
    fresh.views.reserve(fresh.views.size() + count - idle);
    // Built awake under the scene's root, then put away switched off.
    for (size_t i = idle; i < count; ++i) {
        ReusableView& view = Adopt(key, build(nullptr));
        // Set now so that HandOut finds the key already equal and copies no string.
        view.poolKey = key;
        view.gameObject().SetActive(false);
        view.gameObject().SetParent(container.Get(), false);
        fresh.views.emplace_back(&view);
    }
}

ReusableView& ReusablePool::Adopt(const std::string& key, Engine::GameObject& instance) {
    auto* view = instance.GetComponent<ReusableView>();
    if (!view) {
        // Removed at once, so the failed instance is not left behind in the scene when the error
        // is thrown.
        Engine::GameObject::DestroyImmediate(&instance);
        throw Engine::Error("Prefab " + key + " has no ReusableView on its root, so it cannot be pooled");
    }
    return *view;
}

ReusableView& ReusablePool::HandOut(const std::string& key, ReusableView& view, Engine::GameObject* parent) {
    view.handedOut = true;
    // The view goes back under this key when it is disposed.
    if (view.poolKey != key) {
        view.poolKey = key;
    }
    if (parent) {
        view.gameObject().SetParent(parent, false);
    }
    // Comes last, so a view resetting itself already has its key, its parent and its handed-out
    // mark.
    view.OnReuse();
    return view;
}

void ReusablePool::Push(const std::string& key, ReusableView& view) {
    Setup(key);
    // Already false when Dispose got here; clearing it again covers a direct call.
    view.handedOut = false;
    view.gameObject().SetActive(false);
    view.gameObject().SetParent(container.Get(), false);
    Queues()[key].push_back(view);
}

// Views still handed out are not touched. When one is disposed later, Push runs Setup again and
// makes its queue anew.
void ReusablePool::Clear() {
    for (auto& [key, queue] : Queues()) {
        for (auto& entry : queue.entries) {
            if (ReusableView* view = entry.Get()) {
                Engine::GameObject::Destroy(&view->gameObject());
            }
        }
    }
    for (auto& [key, fresh] : FreshViews()) {
        for (size_t i = fresh.next; i < fresh.views.size(); ++i) {
            if (ReusableView* view = fresh.views[i].Get()) {
                Engine::GameObject::Destroy(&view->gameObject());
            }
        }
    }
    Queues().clear();
    FreshViews().clear();
}

size_t ReusablePool::IdleCount(const std::string& key) {
    auto found = Queues().find(key);
    if (found == Queues().end()) {
        return 0;
    }
    size_t count = 0;
    const IdleQueue& queue = found->second;
    // Starts at head to leave out served entries, and counts only views that still exist.
    for (size_t i = queue.head; i < queue.entries.size(); ++i) {
        count += queue.entries[i] ? 1 : 0;
    }
    if (auto fresh = FreshViews().find(key); fresh != FreshViews().end()) {
        for (size_t i = fresh->second.next; i < fresh->second.views.size(); ++i) {
            count += fresh->second.views[i] ? 1 : 0;
        }
    }
    return count;
}

}  // namespace Project
