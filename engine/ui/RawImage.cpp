/*
 * Draws the uvRect part of a texture as one tinted quad.
 */
#include "engine/ui/RawImage.h"

namespace Engine {

void RawImage::Populate(const UIDrawContext& context) {
    context.AddQuad(rectTransform()->rect(), uvRect.min(), uvRect.max(), DrawColor(), texture);
}

}  // namespace Engine
