/*
 * Shared parts of the layout groups: choosing the children that take part, working out their
 * sizes, and placing them. ChildSizes asks a nested group for its PreferredSize, which in turn
 * measures that group's children, so sizes are gathered from the bottom of the tree upwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

RectTransform& LayoutGroup::ownRect() const {
    // An unchecked cast: a layout group must sit on an object with a RectTransform.
    return static_cast<RectTransform&>(transform());
}

void LayoutGroup::LayoutChildren(std::vector<RectTransform*>& children) const {
    children.clear();
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf()) {
            continue;
        }
        auto* rect = dynamic_cast<RectTransform*>(&child->transform());
        auto* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement is treated as absent, so its ignoreLayout does not count.
        if (rect && !(element && element->enabled() && element->ignoreLayout)) {
            children.push_back(rect);
        }
    }
}

LayoutGroup::Sizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) {
    Sizes sizes;
    if (auto* group = child.GetComponent<LayoutGroup>(); group && group->enabled()) {
        sizes.preferred = group->PreferredSize()[axis];
    } else {
        sizes.preferred = child.rect().size()[axis];
    }
    // Read after the group or rectangle, so values set on the element win over the measured size;
    // negative ones leave it as it was.
    if (auto* element = child.GetComponent<LayoutElement>(); element && element->enabled()) {
        float min = axis == 0 ? element->minWidth : element->minHeight;
        float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0) {
            sizes.min = min;
        }
        if (preferred >= 0) {
            sizes.preferred = preferred;
        }
        if (flexible >= 0) {
            sizes.flexible = flexible;
        }
    }
    // The minimum wins over a smaller preferred size: 40 with a minimum of 60 gives 60.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    // Both anchors go to the parent's upper left corner, so sizeDelta is the full size and the
    // position is measured from that corner, y upwards. A 100x40 child with a centred pivot and
    // topLeft (10, 20) gets (60, -40).
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x,
                              -topLeft.y - size.y * (1.0f - child.pivot.y)};
}

}  // namespace Engine
