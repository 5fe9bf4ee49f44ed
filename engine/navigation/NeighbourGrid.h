#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// Points on the ground plane bucketed into square cells, rebuilt whole every step: a counting sort
// by cell, so a query walks each cell once, with no duplicates and no heap work. Cells shrink where
// the points crowd, so that a nearest-neighbours query stops after a few of them however dense the
// crowd. Storage grows to the largest grid seen and is kept.
class NeighbourGrid {
public:
    struct Near {
        int index;
        float distanceSquared;
    };

    // For queries up to `range`.
    void Build(const std::vector<glm::vec2>& points, float range);

    // The up to `capacity` nearest points within `range` of `at` that `accept(index)` lets in,
    // nearest first, into `found`; returns how many.
    template <class Accept>
    int Nearest(const glm::vec2& at, float range, Accept&& accept, Near* found, int capacity) const {
        if (columns == 0 || capacity <= 0) {
            return 0;
        }
        int count = 0;
        const float rangeSquared = range * range;
        const glm::ivec2 cell = CellOf(at);
        const glm::vec2 local = (at - origin) * inverseCell;
        const int rings = static_cast<int>(std::ceil(range * inverseCell));
        for (int ring = 0; ring <= rings; ++ring) {
            if (ring > 0) {
                // Nothing in this ring or beyond is nearer than the edge of the square inside it.
                const float inside = std::min({local.x - static_cast<float>(cell.x - ring + 1),
                                               static_cast<float>(cell.x + ring) - local.x,
                                               local.y - static_cast<float>(cell.y - ring + 1),
                                               static_cast<float>(cell.y + ring) - local.y});
                const float gap = std::max(inside, 0.0f) * cellSize;
                if (gap * gap > rangeSquared ||
                    (count == capacity && gap * gap >= found[count - 1].distanceSquared)) {
                    break;
                }
            }
            VisitRing(cell, ring, [&](int index, const glm::vec2& point) {
                const glm::vec2 gap = at - point;
                const float distanceSquared = glm::dot(gap, gap);
                if (distanceSquared > rangeSquared ||
                    (count == capacity && distanceSquared >= found[count - 1].distanceSquared) ||
                    !accept(index)) {
                    return;
                }
                int slot = std::min(count, capacity - 1);
                for (; slot > 0 && found[slot - 1].distanceSquared > distanceSquared; --slot) {
                    found[slot] = found[slot - 1];
                }
                found[slot] = {index, distanceSquared};
                count = std::min(count + 1, capacity);
            });
        }
        return count;
    }

private:
    glm::ivec2 CellOf(const glm::vec2& point) const;
    void Sort(const std::vector<glm::vec2>& points, float size);

    template <class Visit>
    void VisitRow(int y, int x0, int x1, Visit& visit) const {
        if (y < 0 || y >= rows) {
            return;
        }
        x0 = std::max(x0, 0);
        x1 = std::min(x1, columns - 1);
        if (x0 > x1) {
            return;
        }
        // The cells of a row lie side by side in the sorted order.
        const int first = cellStart[static_cast<size_t>(y * columns + x0)];
        const int last = cellStart[static_cast<size_t>(y * columns + x1 + 1)];
        for (int k = first; k < last; ++k) {
            visit(sortedIndex[static_cast<size_t>(k)], sortedPoint[static_cast<size_t>(k)]);
        }
    }

    // The cells at `ring` steps from `cell` (the cell itself for ring 0).
    template <class Visit>
    void VisitRing(const glm::ivec2& cell, int ring, Visit&& visit) const {
        VisitRow(cell.y - ring, cell.x - ring, cell.x + ring, visit);
        if (ring == 0) {
            return;
        }
        VisitRow(cell.y + ring, cell.x - ring, cell.x + ring, visit);
        for (int y = cell.y - ring + 1; y <= cell.y + ring - 1; ++y) {
            VisitRow(y, cell.x - ring, cell.x - ring, visit);
            VisitRow(y, cell.x + ring, cell.x + ring, visit);
        }
    }

    glm::vec2 origin{0.0f};
    float cellSize = 1.0f;
    float inverseCell = 1.0f;
    int columns = 0;
    int rows = 0;
    std::vector<int> cellOfPoint;
    std::vector<int> cellStart;  // columns * rows + 1 offsets into the sorted arrays
    std::vector<int> sortedIndex;
    std::vector<glm::vec2> sortedPoint;
};

}  // namespace Engine
