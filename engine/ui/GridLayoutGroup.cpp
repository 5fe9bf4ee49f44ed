/*
 * Lays children out in equal cells. GridShape turns a child count into columns and rows,
 * PreferredSize turns that shape into a block size, and SetLayout aligns the block inside the
 * padding and places each child by its index. Under Flexible the shape depends on the group's
 * current width, so that width must be set before the layout runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::ivec2 GridLayoutGroup::GridShape(int count) const {
    int columns = 1;
    int limit = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = limit;
            break;
        case Constraint::FixedRowCount:
            // Rounds up so the rows stay within the limit: 7 children in 3 rows need (7 + 2) / 3 =
            // 3 columns.
            columns = (count + limit - 1) / limit;
            break;
        case Constraint::Flexible: {
            float width = ownRect().rect().width - padding.left - padding.right;
            // One spacing is added to the width because the last column has none after it: width
            // 320, cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps float
            // error from dropping a column that just fits.
            columns = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
            break;
        }
    }
    // No more columns than children, so a part-filled single row is aligned by its real width. At
    // least one, as the row count and SetLayout divide by it.
    columns = std::max(1, std::min(columns, std::max(1, count)));
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    return {columns, rows};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    LayoutChildren(laidOut);
    glm::ivec2 shape = GridShape(static_cast<int>(laidOut.size()));
    glm::vec2 cells(shape);
    // With no rows, cells - 1 is negative; the max keeps it from taking a spacing off.
    glm::vec2 size = cells * cellSize + glm::max(cells - 1.0f, glm::vec2(0.0f)) * spacing;
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::SetLayout() {
    // PreferredSize fills the buffer too, so it goes first.
    glm::vec2 block = PreferredSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    LayoutChildren(laidOut);
    const auto& children = laidOut;
    glm::ivec2 shape = GridShape(static_cast<int>(children.size()));
    glm::vec2 inner =
        ownRect().rect().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    glm::vec2 align = AnchorFactor(childAlignment);
    // The offset runs downwards from the top while the anchor factor runs upwards, so y is
    // flipped. With 400 units inside, a block of 320 and factor 0.5, the cells start 40 past the
    // left padding.
    glm::vec2 start(padding.left + (inner.x - block.x) * align.x,
                    padding.top + (inner.y - block.y) * (1.0f - align.y));
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % shape.x;
        int row = static_cast<int>(i) / shape.x;
        glm::vec2 topLeft = start + glm::vec2(column, row) * (cellSize + spacing);
        PlaceChild(*children[i], topLeft, cellSize);
    }
}

}  // namespace Engine
