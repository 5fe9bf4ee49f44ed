#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace Engine {

// An event stream: delivers what is published after a subscription, in subscription order.
// Subscribers may dispose themselves or others and subscribe new ones while it fires; a new
// subscriber gets the next event, not the one being delivered.
template <class... T>
class Subject {
public:
    using Observer = std::function<void(const T&...)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Disposable Subscribe(Observer observer) const {
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        state->entries.push_back(entry);
        return Disposable([weakState = std::weak_ptr<State>(state), weakEntry = std::weak_ptr<Entry>(entry)] {
            auto owner = weakState.lock();
            auto gone = weakEntry.lock();
            if (owner && gone) {
                owner->Remove(gone);
            }
        });
    }

    void OnNext(const T&... values) {
        // Kept alive in case a subscriber destroys this subject's owner.
        std::shared_ptr<State> keep = state;
        ++keep->firing;
        const size_t count = keep->entries.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = keep->entries[i];
            if (entry->alive) {
                entry->observer(values...);
            }
        }
        if (--keep->firing == 0) {
            keep->Compact();
        }
    }

    size_t ObserverCount() const {
        return static_cast<size_t>(std::count_if(state->entries.begin(), state->entries.end(),
                                                 [](const auto& entry) { return entry->alive; }));
    }

private:
    struct Entry {
        Observer observer;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int firing = 0;

        void Remove(const std::shared_ptr<Entry>& entry) {
            entry->alive = false;
            if (firing == 0) {
                Compact();
            }
        }
        // Entries leave the list only between deliveries, so indices stay valid while firing.
        void Compact() {
            std::erase_if(entries, [](const auto& entry) { return !entry->alive; });
        }
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
