#include "engine/ui/UIImage.h"

#include <algorithm>

namespace Engine {

void UIImage::Populate(const UIDrawContext& context) {
    Rect area = rectTransform()->rect();
    glm::vec2 uvMin(0.0f);
    glm::vec2 uvMax(1.0f);
    std::shared_ptr<Texture> texture;
    if (sprite) {
        texture = sprite->texture;
        uvMin = sprite->uvMin();
        uvMax = sprite->uvMax();
        if (preserveAspect && sprite->rect.width > 0 && sprite->rect.height > 0) {
            float aspect = sprite->rect.width / sprite->rect.height;
            glm::vec2 size = area.size();
            glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                        : glm::vec2(size.x, size.x / aspect);
            area = {area.x + (size.x - fitted.x) * 0.5f, area.y + (size.y - fitted.y) * 0.5f, fitted.x,
                    fitted.y};
        }
    }
    if (type == Type::Filled) {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        float* start = axis == 0 ? &area.x : &area.y;
        float* length = axis == 0 ? &area.width : &area.height;
        float cut = *length * (1.0f - amount);
        float uvCut = (uvMax[axis] - uvMin[axis]) * (1.0f - amount);
        if (fillOrigin == 0) {
            uvMax[axis] -= uvCut;
        } else {
            *start += cut;
            uvMin[axis] += uvCut;
        }
        *length -= cut;
    }
    context.AddQuad(area, uvMin, uvMax, DrawColor(), texture);
}

}  // namespace Engine
