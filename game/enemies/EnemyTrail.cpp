#include "game/enemies/EnemyTrail.h"

#include <algorithm>

namespace Project {

void EnemyTrail::Clear() {
    count = 0;
    oldest = 0;
}

void EnemyTrail::Push(const glm::vec3& point) {
    points[count % capacity] = point;
    ++count;
    oldest = std::max(oldest, count > capacity ? count - capacity : 0);
}

void EnemyTrail::Truncate(size_t length) {
    if (length >= count) {
        return;
    }
    if (length > 0 && length <= oldest) {
        // Cut below what the ring holds: the oldest point it had stays the trail's last.
        points[(length - 1) % capacity] = points[oldest % capacity];
        oldest = length - 1;
    } else if (length == 0) {
        oldest = 0;
    }
    count = length;
}

const glm::vec3& EnemyTrail::operator[](size_t index) const {
    return points[std::max(index, oldest) % capacity];
}

}  // namespace Project
