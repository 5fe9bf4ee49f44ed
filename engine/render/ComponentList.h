#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

// The enabled components of one kind, in the order they were enabled; the renderer walks these
// lists instead of the whole scene.
template <class T>
class ComponentList {
public:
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
};

}  // namespace Engine
