#include "engine/scene/ChildList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine {

ChildList::~ChildList() {
    Clear();
}

void ChildList::Add(std::unique_ptr<GameObject> child) {
    // A list that is only ever added to and removed from, never read, still stays small; and one
    // about to grow closes its holes instead when they are worth it, so its storage settles at the
    // most children it held at once (objects that come and go from a pool allocate nothing).
    if ((holes > 32 && holes * 2 > list.size()) ||
        (list.size() == list.capacity() && holes > 0 && holes * 8 >= list.size())) {
        Compact();
    }
    child->siblingSlot = static_cast<int>(list.size());
    list.push_back(std::move(child));
}

std::unique_ptr<GameObject> ChildList::Remove(GameObject& child) {
    const auto slot = static_cast<size_t>(child.siblingSlot);
    std::unique_ptr<GameObject> removed = std::move(list[slot]);
    child.siblingSlot = -1;
    if (slot + 1 == list.size()) {
        list.pop_back();
    } else {
        ++holes;
    }
    return removed;
}

const std::vector<std::unique_ptr<GameObject>>& ChildList::items() const {
    Compact();
    return list;
}

void ChildList::Move(GameObject& child, int index) {
    Compact();
    const int current = child.siblingSlot;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<GameObject> moved = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(moved));
    for (int i = std::min(current, index); i <= std::max(current, index); ++i) {
        list[i]->siblingSlot = i;
    }
}

void ChildList::Reserve(size_t count) {
    list.reserve(count);
}

void ChildList::Clear() {
    list.clear();
    holes = 0;
}

void ChildList::Compact() const {
    if (holes == 0) {
        return;
    }
    size_t out = 0;
    for (auto& child : list) {
        if (child) {
            child->siblingSlot = static_cast<int>(out);
            list[out++] = std::move(child);
        }
    }
    list.resize(out);
    holes = 0;
}

}  // namespace Engine
