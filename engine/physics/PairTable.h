#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Engine {

// State per pair of colliders, keyed by their two ids: a sorted vector searched by halving, with the
// pairs found this step staged and merged in at the end. The vectors are kept from step to step, so
// pairs that come and go cost no allocation once they have grown. `Entry` has a uint64_t `key`.
template <class Entry>
class PairTable {
public:
    // Null when absent; valid until the next Merge or Remove.
    Entry* Find(uint64_t key) {
        auto found = std::lower_bound(keys.begin(), keys.end(), key);
        return found != keys.end() && *found == key ? &entries[found - keys.begin()] : nullptr;
    }
    // Findable after the next Merge.
    Entry& Stage(const Entry& entry) {
        staged.push_back(entry);
        return staged.back();
    }
    void Merge() {
        if (staged.empty()) {
            return;
        }
        auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
        std::sort(staged.begin(), staged.end(), byKey);
        merged.clear();
        // Moved, not copied: entries may hold weak handles, whose copies cost atomic counts.
        std::merge(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()),
                   std::make_move_iterator(staged.begin()), std::make_move_iterator(staged.end()),
                   std::back_inserter(merged), byKey);
        entries.swap(merged);
        staged.clear();
        IndexKeys();
    }
    template <class Predicate>
    void RemoveIf(Predicate&& drop) {
        if (std::erase_if(entries, drop) > 0) {
            IndexKeys();
        }
    }
    void Clear() {
        entries.clear();
        staged.clear();
        keys.clear();
    }
    std::vector<Entry>& all() { return entries; }

private:
    void IndexKeys() {
        keys.resize(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            keys[i] = entries[i].key;
        }
    }

    std::vector<Entry> entries;
    std::vector<uint64_t> keys;  // entries' keys side by side, so the search stays in a few cache lines
    std::vector<Entry> staged;
    std::vector<Entry> merged;
};

}  // namespace Engine
