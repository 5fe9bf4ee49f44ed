#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;

// Objects in sibling order, owned. Each knows its slot, so removal is constant time: it leaves a hole
// (the order stays, and a walk over the list in progress stays safe), and the holes close the next
// time the list is read as a whole.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList();

    void Add(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Remove(GameObject& child);
    // Without holes.
    const std::vector<std::unique_ptr<GameObject>>& items() const;
    // May hold nulls where children left.
    const std::vector<std::unique_ptr<GameObject>>& slots() const { return list; }
    // Moves `child` to `index` (clamped) among its siblings.
    void Move(GameObject& child, int index);
    void Clear();
    void Reserve(size_t count);

private:
    void Compact() const;

    mutable std::vector<std::unique_ptr<GameObject>> list;
    mutable size_t holes = 0;
};

}  // namespace Engine
