#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/UIDrawList.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Texture;

// Where one element draws: its own space mapped to window pixels, the clip of its masks and the
// list being filled.
class UIDrawContext {
public:
    UIDrawContext(const glm::mat3& elementToWindow, const Rect& windowClip, UIDrawList& target)
        : toWindow(elementToWindow), clip(windowClip), list(&target) {}

    const glm::mat3& elementToWindow() const { return toWindow; }
    const Rect& windowClip() const { return clip; }
    // Window pixels per element unit (the larger axis scale).
    float PixelScale() const;
    // True when the element is neither rotated nor mirrored, so pixel snapping is safe.
    bool IsAxisAligned() const;

    void AddQuad(const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color,
                 std::shared_ptr<Texture> texture) const;
    // A quad given directly in window pixels.
    void AddWindowQuad(const Rect& window, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color,
                       std::shared_ptr<Texture> texture) const;

private:
    glm::mat3 toWindow;
    Rect clip;
    UIDrawList* list;
};

}  // namespace Engine
