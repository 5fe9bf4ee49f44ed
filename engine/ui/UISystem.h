#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Application;
class Canvas;
class Graphic;
class UIDrawContext;

// Runs the interface: canvas scalers and layout groups, the draw list, pointer hit tests.
class UISystem {
public:
    // Registers the interface components for templates; hooks the event system into the input
    // phase (the window's events must reach Input::HandleEvent before it), Input::BeginFrame into
    // the end of each frame, and font cleanup into shutdown.
    static void Install(Application& application);

    // Sizes root canvases for the window and runs every layout group, parents first.
    static void UpdateLayout(int windowWidth, int windowHeight);
    // The interface of this frame in drawing order; called by the renderer each frame.
    static void BuildDrawList(int windowWidth, int windowHeight, UIDrawList& list);

    // The top-most raycast target under a window point (canvases by sorting order, then the last
    // drawn), or null. Uses the layout of the last UpdateLayout.
    static Graphic* Raycast(glm::vec2 windowPoint);

    // Maps an element's own space to window pixels.
    static glm::mat3 ElementToWindow(const RectTransform& rect);
    // A window point in an element's own space.
    static glm::vec2 WindowToElement(const RectTransform& rect, glm::vec2 windowPoint);
    // Visits every drawn graphic of a canvas in drawing order with its drawing context.
    static void VisitGraphics(Canvas& canvas,
                              const std::function<void(Graphic&, const UIDrawContext&)>& visit);
};

}  // namespace Engine
