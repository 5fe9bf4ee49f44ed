/*
 * Lays out, draws and hit-tests the interface by walking the object tree of each canvas, parents
 * first. The layout walk sizes and places elements; a second walk carries the matrix and clip
 * downward and hands the graphics to a callback. Drawing and hit testing share that second walk,
 * so a hit follows the same order, masks and hidden anchors as the picture. Hit tests read the
 * rectangles the last layout left behind, so a layout has to come first.
 */
#include "engine/ui/UISystem.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIComponentFields.h"
#include "engine/ui/WorldAnchor.h"

namespace Engine {

namespace {
const Rect unclipped{-1e9f, -1e9f, 2e9f, 2e9f};

// Kept between frames so that laying out and drawing allocate nothing once warm.
std::vector<Canvas*>& SortedScratch() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The upright box around the four mapped corners. A rotated mask therefore clips to its bounding
// box: a 10 by 10 square turned by 45 degrees gives a box about 14.1 wide.
Rect WindowBounds(const glm::mat3& toWindow, const Rect& local) {
    glm::vec2 low(1e30f);
    glm::vec2 high(-1e30f);
    for (glm::vec2 corner : {local.min(), local.max(), glm::vec2(local.x, local.y + local.height),
                             glm::vec2(local.x + local.width, local.y)}) {
        glm::vec2 mapped = glm::vec2(toWindow * glm::vec3(corner, 1.0f));
        low = glm::min(low, mapped);
        high = glm::max(high, mapped);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// What the interface needs of an element, found in one pass over its components (the first of each).
struct Parts {
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    WorldAnchor* anchor = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    bool graphics = false;
};

// The first component wins. The cast is unchecked, so a component's role must match its class.
template <class T>
void Keep(T*& slot, UIComponent* component) {
    if (!slot) {
        slot = static_cast<T*>(component);
    }
}

// The transform always comes first and is never one of them.
UIComponent* AsUI(const GameObject& object, size_t index) {
    return index == 0 ? nullptr : dynamic_cast<UIComponent*>(object.components()[index].get());
}

// Enabled state is not looked at here, so callers test it; a disabled first mask still takes the
// slot from a later one.
Parts PartsOf(const GameObject& object) {
    Parts parts;
    for (size_t i = 0; i < object.components().size(); ++i) {
        UIComponent* ui = AsUI(object, i);
        if (!ui) {
            continue;
        }
        switch (ui->role()) {
            case UIComponent::Role::Graphic:
                parts.graphics = true;
                break;
            case UIComponent::Role::Canvas:
                Keep(parts.canvas, ui);
                break;
            case UIComponent::Role::Mask:
                Keep(parts.mask, ui);
                break;
            case UIComponent::Role::Anchor:
                Keep(parts.anchor, ui);
                break;
            case UIComponent::Role::Fitter:
                Keep(parts.fitter, ui);
                break;
            case UIComponent::Role::LayoutGroup:
                Keep(parts.group, ui);
                break;
        }
    }
    return parts;
}

// Draws an element before its children and children in list order, so later ones land on top. The
// clip is passed by value, which keeps one child's mask from reaching its siblings.
void Visit(GameObject& object, const RectTransform& rect, const glm::mat3& toWindow, Rect clip, bool isRoot,
           UIDrawList& scratch, const std::function<void(Graphic&, const UIDrawContext&)>& visit) {
    if (!object.activeSelf()) {
        return;
    }
    const Parts parts = PartsOf(object);
    // Skips the whole subtree, since VisitGraphics starts from that canvas separately. A disabled
    // nested canvas does not stop the walk, and its content is drawn with this one.
    if (!isRoot && parts.canvas && parts.canvas->enabled()) {
        return;  // drawn in its own sorting order
    }
    if (parts.anchor && parts.anchor->enabled() && !parts.anchor->isShown()) {
        return;  // its point of the world is out of view
    }
    if (parts.graphics) {
        UIDrawContext context(toWindow, clip, scratch);
        for (size_t i = 0; i < object.components().size(); ++i) {
            UIComponent* ui = AsUI(object, i);
            if (ui && ui->role() == UIComponent::Role::Graphic && ui->isActiveAndEnabled()) {
                visit(static_cast<Graphic&>(*ui), context);
            }
        }
    }
    // Narrowed only after the element's own graphics were visited, so a mask clips its descendants
    // and not itself. Nested masks intersect.
    if (parts.mask && parts.mask->enabled()) {
        clip = clip.Intersect(WindowBounds(toWindow, rect.rect()));
    }
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        // A child without a RectTransform ends the walk for everything below it.
        if (auto* childRect = dynamic_cast<RectTransform*>(&child.transform())) {
            Visit(child, *childRect, toWindow * childRect->LocalMatrix(), clip, false, scratch, visit);
        }
    }
}

// Order matters: the element is placed and sized before its group arranges the children, and the
// children are laid out only after the group has set them.
void RunLayout(GameObject& object, int windowWidth, int windowHeight) {
    if (!object.activeSelf()) {
        return;
    }
    const Parts parts = PartsOf(object);
    if (parts.anchor && parts.anchor->enabled()) {
        parts.anchor->Place(windowWidth, windowHeight);
    }
    if (parts.fitter && parts.fitter->enabled()) {
        parts.fitter->Fit();
    }
    if (parts.group && parts.group->enabled()) {
        parts.group->SetLayout();
    }
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i) {
        RunLayout(*children[i], windowWidth, windowHeight);
    }
}
}  // namespace

void UISystem::Install(Application& application) {
    UIComponentFields::RegisterAll();
    application.AddHook(Application::Phase::Input, [] {
        // Layout runs before the events are processed, so pointer hits are tested against this
        // frame's rectangles.
        UpdateLayout(Screen::width, Screen::height);
        if (EventSystem* events = EventSystem::current()) {
            events->Process();
        }
    });
    // Input collects the next frame's events from here on (the window feeds them in the input phase).
    application.AddHook(Application::Phase::EndOfFrame, [] { Input::BeginFrame(); });
    application.AddShutdownHook([] { FontCache::CloseAll(); });
}

void UISystem::UpdateLayout(int windowWidth, int windowHeight) {
    auto& canvases = SortedScratch();
    Canvas::SortedCanvases(canvases);
    for (Canvas* canvas : canvases) {
        canvas->ApplyScaler(windowWidth, windowHeight);
        RunLayout(canvas->gameObject(), windowWidth, windowHeight);
    }
}

// The walk goes up to the root and each canvas found overwrites the last, so the outermost one
// decides: a nested factor of 1 under a root factor of 2 gives 2.
glm::mat3 UISystem::ElementToWindow(const RectTransform& rect) {
    float scale = 1.0f;
    for (GameObject* object = &rect.gameObject(); object; object = object->parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) {
            scale = canvas->scaleFactor();
        }
    }
    glm::mat3 scaling(scale);
    // Only x and y may scale. With the factor left here as well, the inverse used for window
    // points would scale the translation wrongly.
    scaling[2][2] = 1.0f;
    return scaling * rect.CanvasMatrix();
}

// The element's matrix must be invertible, so neither axis may be scaled to zero.
glm::vec2 UISystem::WindowToElement(const RectTransform& rect, glm::vec2 windowPoint) {
    return glm::vec2(glm::inverse(ElementToWindow(rect)) * glm::vec3(windowPoint, 1.0f));
}

void UISystem::VisitGraphics(Canvas& canvas,
                             const std::function<void(Graphic&, const UIDrawContext&)>& visit) {
    auto* rect = canvas.rectTransform();
    if (!rect || !canvas.isActiveAndEnabled()) {
        return;
    }
    // Only fills the context's list slot; it is discarded on return, so a visitor that wants to
    // keep quads must supply its own list, as BuildDrawList does.
    UIDrawList scratch;
    Visit(canvas.gameObject(), *rect, ElementToWindow(*rect), unclipped, true, scratch, visit);
}

void UISystem::BuildDrawList(int windowWidth, int windowHeight, UIDrawList& list) {
    UpdateLayout(windowWidth, windowHeight);
    list.Clear();
    // UpdateLayout has just filled this shared vector, so the canvases drawn are the ones laid
    // out, in the same order.
    for (Canvas* canvas : SortedScratch()) {
        VisitGraphics(*canvas, [&list](Graphic& graphic, const UIDrawContext& context) {
            graphic.Populate(UIDrawContext(context.elementToWindow(), context.windowClip(), list));
        });
    }
}

Graphic* UISystem::Raycast(glm::vec2 windowPoint) {
    auto canvases = Canvas::SortedCanvases();
    // Canvases are tried from the front backwards and the first with a hit ends the search. Within
    // one canvas each later hit replaces the earlier, which leaves the last drawn.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* top = nullptr;
        VisitGraphics(**it, [&](Graphic& graphic, const UIDrawContext& context) {
            if (!graphic.raycastTarget || !context.windowClip().Contains(windowPoint)) {
                return;
            }
            // The determinant is the area scale, so a zero on one axis is enough to rule out the
            // inverse below.
            if (std::abs(glm::determinant(context.elementToWindow())) < 1e-12f) {
                return;  // scaled to nothing
            }
            glm::vec2 local =
                glm::vec2(glm::inverse(context.elementToWindow()) * glm::vec3(windowPoint, 1.0f));
            if (graphic.rectTransform()->rect().Contains(local)) {
                top = &graphic;
            }
        });
        if (top) {
            return top;
        }
    }
    return nullptr;
}

}  // namespace Engine
