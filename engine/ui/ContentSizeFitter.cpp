/*
 * Resizes the element to its layout's preferred size on each axis set to PreferredSize, and does
 * nothing without a RectTransform.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

void ContentSizeFitter::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) {
        return;
    }
    // Width comes first, so the preferred height is measured with the new width already set.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::PreferredSize) {
            rect->SetSizeWithCurrentAnchors(axis == 0, LayoutGroup::ChildSizes(*rect, axis).preferred);
        }
    }
}

}  // namespace Engine
