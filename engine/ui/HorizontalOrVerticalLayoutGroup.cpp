/*
 * Lays children out along one main axis, a row or a column. SetLayout first gathers each child's
 * size and flexible share along that axis, then hands out the free space as slots, and finally
 * places each child within its slot and across the other axis. PreferredSize uses the same
 * ChildSizes, so nested groups report their needs upwards through it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace Engine {

float HorizontalOrVerticalLayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    int mainAxis = vertical ? 1 : 0;
    glm::vec2 size(0.0f);
    LayoutChildren(laidOut);
    const auto& children = laidOut;
    for (RectTransform* child : children) {
        for (int axis = 0; axis < 2; ++axis) {
            float preferred = ChildSizes(*child, axis).preferred;
            // Sizes add up along the main axis and the largest wins across it: children of 50x20
            // and 70x30 in a row with spacing 10 need 130x30 before padding.
            size[axis] = axis == mainAxis ? size[axis] + preferred : std::max(size[axis], preferred);
        }
    }
    if (!children.empty()) {
        size[mainAxis] += spacing * static_cast<float>(children.size() - 1);
    }
    return size + glm::vec2(PaddingAlong(0), PaddingAlong(1));
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    LayoutChildren(laidOut);
    const auto& children = laidOut;
    if (children.empty()) {
        return;
    }
    const int mainAxis = vertical ? 1 : 0;
    const int crossAxis = 1 - mainAxis;
    glm::vec2 inner = ownRect().rect().size() - glm::vec2(PaddingAlong(0), PaddingAlong(1));
    glm::vec2 align = AnchorFactor(childAlignment);
    // Distances run from the top-left corner: y downwards, so the vertical factor flips.
    glm::vec2 along(align.x, 1.0f - align.y);

    mainSizes.resize(children.size());
    flexible.resize(children.size());
    float used = spacing * static_cast<float>(children.size() - 1);
    float totalFlexible = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Sizes sizes = ChildSizes(*children[i], mainAxis);
        mainSizes[i] = Controls(mainAxis) ? sizes.preferred : children[i]->rect().size()[mainAxis];
        // Forced expansion gives each child a share of at least 1, so children without flexible
        // sizes split the space evenly.
        flexible[i] = Expands(mainAxis) ? std::max(1.0f, sizes.flexible) : sizes.flexible;
        used += mainSizes[i];
        totalFlexible += flexible[i];
    }
    float free = inner[mainAxis] - used;
    float start = 0;
    // Slots start as the children's own sizes and only grow, so a child is never given less than
    // its size when space runs short.
    slots = mainSizes;
    if (free > 0 && totalFlexible > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            // Two children of 50 with spacing 10 in 300 leave 190 free; with equal shares each
            // slot becomes 145. A child the group does not control keeps its 50 and is aligned
            // inside the slot below.
            slots[i] += free * flexible[i] / totalFlexible;
            if (Controls(mainAxis)) {
                mainSizes[i] = slots[i];
            }
        }
    } else {
        // Nobody takes the space, so the whole run is shifted instead. A negative value lets an
        // overfull run spill past the edges according to the alignment: both ends when centred.
        start = free * along[mainAxis];
    }

    glm::vec2 origin(padding.left, padding.top);
    float cursor = start;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        Sizes cross = ChildSizes(child, crossAxis);
        float crossSize = child.rect().size()[crossAxis];
        if (Controls(crossAxis)) {
            bool fill = Expands(crossAxis) || cross.flexible > 0;
            // A child that does not fill is still limited to the inner size, so a controlled child
            // does not stick out across the axis.
            crossSize = fill ? inner[crossAxis] : std::min(cross.preferred, inner[crossAxis]);
        }
        glm::vec2 size;
        size[mainAxis] = mainSizes[i];
        size[crossAxis] = crossSize;
        glm::vec2 topLeft = origin;
        topLeft[mainAxis] += cursor + (slots[i] - mainSizes[i]) * along[mainAxis];
        topLeft[crossAxis] += (inner[crossAxis] - crossSize) * along[crossAxis];
        PlaceChild(child, topLeft, size);
        // Advances by the slot, not the child's size, so a child smaller than its slot does not
        // pull the next one closer.
        cursor += slots[i] + spacing;
    }
}

}  // namespace Engine
