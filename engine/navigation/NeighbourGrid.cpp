#include "engine/navigation/NeighbourGrid.h"

namespace Engine {

namespace {

// Few enough cells that clearing them costs no more than sorting the points.
constexpr int cellsPerPoint = 8;
constexpr int minimumCells = 64;
// Points an occupied cell holds on average once the cells have shrunk to the crowd.
constexpr float pointsPerCell = 0.75;
constexpr int maxDivisions = 4;

}  // namespace

glm::ivec2 NeighbourGrid::CellOf(const glm::vec2& point) const {
    const glm::ivec2 cell((point - origin) * inverseCell);
    return glm::clamp(cell, glm::ivec2(0), glm::ivec2(columns - 1, rows - 1));
}

void NeighbourGrid::Build(const std::vector<glm::vec2>& points, float range) {
    columns = rows = 0;
    if (points.empty()) {
        return;
    }
    Sort(points, range);
    int occupied = 0;
    for (size_t c = 0; c + 1 < cellStart.size(); ++c) {
        occupied += cellStart[c + 1] > cellStart[c] ? 1 : 0;
    }
    const float perCell = static_cast<float>(points.size()) / static_cast<float>(occupied);
    const int divisions =
        std::clamp(static_cast<int>(std::lround(std::sqrt(perCell / pointsPerCell))), 1, maxDivisions);
    if (divisions > 1) {
        Sort(points, range / static_cast<float>(divisions));
    }
}

void NeighbourGrid::Sort(const std::vector<glm::vec2>& points, float size) {
    glm::vec2 low = points.front(), high = points.front();
    for (const glm::vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const glm::vec2 extent = high - low;
    const float maxCells =
        static_cast<float>(std::max(minimumCells, cellsPerPoint * static_cast<int>(points.size())));
    size = std::max({size, 1e-3f, std::sqrt(extent.x * extent.y / maxCells)});
    origin = low;
    // Still too many cells along a thin line of points: widen until they fit.
    for (;; size *= 1.5f) {
        inverseCell = 1.0f / size;
        columns = static_cast<int>(extent.x * inverseCell) + 1;
        rows = static_cast<int>(extent.y * inverseCell) + 1;
        if (static_cast<float>(columns) * static_cast<float>(rows) <= maxCells) {
            break;
        }
    }
    cellSize = size;

    const size_t cells = static_cast<size_t>(columns * rows);
    // Room for the most cells this many points may have, so that a crowd drifting wider takes none.
    cellStart.reserve(static_cast<size_t>(maxCells) + 1);
    cellStart.assign(cells + 1, 0);
    cellOfPoint.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::ivec2 cell = CellOf(points[i]);
        cellOfPoint[i] = cell.y * columns + cell.x;
        ++cellStart[static_cast<size_t>(cellOfPoint[i])];
    }
    // Each cell's end, then filled backwards from it, which leaves each cell's start and keeps the
    // points of a cell in their order.
    for (size_t c = 1; c < cells; ++c) {
        cellStart[c] += cellStart[c - 1];
    }
    cellStart[cells] = static_cast<int>(points.size());
    sortedIndex.resize(points.size());
    sortedPoint.resize(points.size());
    for (size_t i = points.size(); i-- > 0;) {
        const int slot = --cellStart[static_cast<size_t>(cellOfPoint[i])];
        sortedIndex[static_cast<size_t>(slot)] = static_cast<int>(i);
        sortedPoint[static_cast<size_t>(slot)] = points[i];
    }
}

}  // namespace Engine
