#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A list of listeners of an interface event (a click, a value change). Listeners may add or
// remove listeners while it fires; removals take effect at once, additions from the next Invoke.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener) {
        listeners.push_back({++lastHandle, std::make_shared<Listener>(std::move(listener))});
        return lastHandle;
    }
    void RemoveListener(int handle) {
        std::erase_if(listeners, [handle](const Entry& entry) { return entry.handle == handle; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) {
        std::vector<Entry> snapshot = listeners;
        for (const Entry& entry : snapshot) {
            if (IsListening(entry.handle)) {
                (*entry.call)(args...);
            }
        }
    }

private:
    struct Entry {
        int handle;
        std::shared_ptr<Listener> call;
    };
    bool IsListening(int handle) const {
        for (const Entry& entry : listeners) {
            if (entry.handle == handle) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> listeners;
    int lastHandle = 0;
};

}  // namespace Engine
