#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

namespace Engine {

// Points on the ground plane bucketed into square cells, rebuilt whole every step: a counting sort
// by cell, so a query walks the 3 x 3 cells around it once each, with no duplicates and no heap
// work. Storage grows to the largest grid seen and is kept.
class NeighbourGrid {
public:
    // Cells no smaller than `cellSize`, which must be at least the range of any later query. Coarser
    // when the points spread so wide that the cells would outnumber them many times over.
    void Build(const std::vector<glm::vec2>& points, float cellSize);

    // Calls visit(index, point) for every point within a cell of `at`: all within `cellSize` of it
    // and some farther ones.
    template <class Visit>
    void ForEachNear(const glm::vec2& at, Visit&& visit) const {
        if (columns == 0) {
            return;
        }
        const glm::ivec2 cell = CellOf(at);
        const int x0 = std::max(cell.x - 1, 0), x1 = std::min(cell.x + 1, columns - 1);
        const int y0 = std::max(cell.y - 1, 0), y1 = std::min(cell.y + 1, rows - 1);
        for (int y = y0; y <= y1; ++y) {
            // The cells of a row lie side by side in the sorted order.
            const int first = cellStart[static_cast<size_t>(y * columns + x0)];
            const int last = cellStart[static_cast<size_t>(y * columns + x1 + 1)];
            for (int k = first; k < last; ++k) {
                visit(sortedIndex[static_cast<size_t>(k)], sortedPoint[static_cast<size_t>(k)]);
            }
        }
    }

private:
    glm::ivec2 CellOf(const glm::vec2& point) const;

    glm::vec2 origin{0.0f};
    float inverseCell = 1.0f;
    int columns = 0;
    int rows = 0;
    std::vector<int> cellOfPoint;
    std::vector<int> cellStart;  // columns * rows + 1 offsets into the sorted arrays
    std::vector<int> sortedIndex;
    std::vector<glm::vec2> sortedPoint;
};

}  // namespace Engine
