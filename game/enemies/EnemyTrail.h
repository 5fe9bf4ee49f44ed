#pragma once

#include <array>
#include <cstddef>

#include <glm/vec3.hpp>

namespace Project {

// Where an enemy has walked, oldest first, as knock-backs read it: only the newest points are ever
// landed on, so a fixed ring keeps the last `capacity` of them and the step never allocates.
// Indices count from the first point of the walk; those older than the ring read as its oldest.
class EnemyTrail {
public:
    static constexpr size_t capacity = 256;

    void Clear();
    void Push(const glm::vec3& point);
    // Forgets the points from `length` on.
    void Truncate(size_t length);
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const glm::vec3& operator[](size_t index) const;

private:
    std::array<glm::vec3, capacity> points{};
    size_t count = 0;
    size_t oldest = 0;  // index of the oldest point the ring still holds
};

}  // namespace Project
