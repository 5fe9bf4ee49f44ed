#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

// The enabled components of one kind, in the order they were enabled; the renderer walks these
// lists instead of the whole scene. Kinds counted in thousands keep their own index (`slot`, -1 when
// out) and trade the order for constant-time adding and removing.
template <class T>
class ComponentList {
public:
    void Add(T* item, int& slot) {
        if (slot < 0) {
            slot = static_cast<int>(items.size());
            items.push_back(item);
            slots.push_back(&slot);
        }
    }
    void Remove(int& slot) {
        if (slot < 0) {
            return;
        }
        const auto last = items.size() - 1;
        items[slot] = items[last];
        slots[slot] = slots[last];
        *slots[slot] = slot;
        items.pop_back();
        slots.pop_back();
        slot = -1;
    }
    void Add(T* item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
    void Remove(T* item) { std::erase(items, item); }
    T* First() const { return items.empty() ? nullptr : items.front(); }
    const std::vector<T*>& all() const { return items; }

private:
    std::vector<T*> items;
    std::vector<int*> slots;  // only for the slotted kind
};

}  // namespace Engine
