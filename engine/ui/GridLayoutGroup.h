#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in equal cells, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    glm::vec2 PreferredSize() const override;
    // Columns and rows for `count` children in the current rectangle.
    glm::ivec2 GridShape(int count) const;
};

}  // namespace Engine
