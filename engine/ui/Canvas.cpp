#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

void Canvas::Awake() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
        rect->rootSize = {referenceWidth, referenceHeight};
    }
}

}  // namespace Engine
