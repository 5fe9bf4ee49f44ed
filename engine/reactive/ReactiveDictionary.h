#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/reactive/Subject.h"

namespace Engine {

// A dictionary that publishes additions, removals and replacements. Entries keep the order in
// which they were added; lookups are linear, which suits the small tables it serves.
template <class K, class V>
class ReactiveDictionary {
public:
    using Entry = std::pair<K, V>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    // (key, value) of each new entry.
    const Subject<K, V>& ObserveAdd() const { return added; }
    // (key, value) of each removed entry.
    const Subject<K, V>& ObserveRemove() const { return removed; }
    // (key, old value, new value) when an existing key gets a new value.
    const Subject<K, V, V>& ObserveReplace() const { return replaced; }

    size_t Count() const { return entries.size(); }
    bool ContainsKey(const K& key) const { return Locate(key) != entries.end(); }
    // The value stored under key, or null. Changing it in place publishes nothing.
    V* Find(const K& key) {
        auto found = Locate(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    const V* Find(const K& key) const {
        auto found = Locate(key);
        return found == entries.end() ? nullptr : &found->second;
    }

    // Adds the entry, or replaces the value of an existing key.
    void Set(const K& key, V value) {
        auto found = Locate(key);
        if (found == entries.end()) {
            entries.emplace_back(key, value);
            added.OnNext(key, value);
            return;
        }
        V old = std::exchange(found->second, value);
        replaced.OnNext(key, old, value);
    }

    bool Remove(const K& key) {
        auto found = Locate(key);
        if (found == entries.end()) {
            return false;
        }
        Entry gone = std::move(*found);
        entries.erase(found);
        removed.OnNext(gone.first, gone.second);
        return true;
    }

    // Removes every entry, publishing each removal in order.
    void Clear() {
        auto gone = std::move(entries);
        entries.clear();
        for (const auto& entry : gone) {
            removed.OnNext(entry.first, entry.second);
        }
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    typename std::vector<Entry>::iterator Locate(const K& key) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& entry) { return entry.first == key; });
    }
    typename std::vector<Entry>::const_iterator Locate(const K& key) const {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries;
    Subject<K, V> added;
    Subject<K, V> removed;
    Subject<K, V, V> replaced;
};

}  // namespace Engine
