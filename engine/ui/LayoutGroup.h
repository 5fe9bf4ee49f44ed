#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places its active children (those without LayoutElement.ignoreLayout) inside its rectangle.
// The interface runs every group before drawing and before pointer hit tests, parents first.
class LayoutGroup : public UIComponent {
public:
    LayoutGroup() : UIComponent(Role::LayoutGroup) {}

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size that holds every child at its preferred size, padding included.
    virtual glm::vec2 PreferredSize() const = 0;

    // Sizes of one child along an axis (0 horizontal): min, preferred, flexible.
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    static Sizes ChildSizes(const RectTransform& child, int axis);

protected:
    RectTransform& ownRect() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Places a child with its top-left corner at `topLeft` (from the group's top-left, y downwards).
    static void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
};

}  // namespace Engine
