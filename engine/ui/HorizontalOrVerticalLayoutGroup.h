#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a row or a column with spacing; optionally sized by the group and stretched into
// the free space (by their flexible sizes, or evenly when forced to expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    glm::vec2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical(isVertical) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float PaddingAlong(int axis) const;

    bool vertical;
    // Per child, kept between layouts: size along the main axis, flexible share, slot.
    std::vector<float> mainSizes, flexible, slots;
};

}  // namespace Engine
