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

void Visit(GameObject& object, const glm::mat3& toWindow, Rect clip, bool isRoot, UIDrawList& scratch,
           const std::function<void(Graphic&, const UIDrawContext&)>& visit) {
    auto* rect = dynamic_cast<RectTransform*>(&object.transform());
    if (!object.activeSelf() || !rect) {
        return;
    }
    if (!isRoot) {
        if (auto* nested = object.GetComponent<Canvas>(); nested && nested->enabled()) {
            return;  // drawn in its own sorting order
        }
    }
    if (auto* anchor = object.GetComponent<WorldAnchor>();
        anchor && anchor->enabled() && !anchor->isShown()) {
        return;  // its point of the world is out of view
    }
    UIDrawContext context(toWindow, clip, scratch);
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->isActiveAndEnabled()) {
            visit(*graphic, context);
        }
    }
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        clip = clip.Intersect(WindowBounds(toWindow, rect->rect()));
    }
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        if (auto* childRect = dynamic_cast<RectTransform*>(&child.transform())) {
            Visit(child, toWindow * childRect->LocalMatrix(), clip, false, scratch, visit);
        }
    }
}

void RunLayout(GameObject& object, int windowWidth, int windowHeight) {
    if (!object.activeSelf()) {
        return;
    }
    if (auto* anchor = object.GetComponent<WorldAnchor>(); anchor && anchor->enabled()) {
        anchor->Place(windowWidth, windowHeight);
    }
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        fitter->Fit();
    }
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) {
        group->SetLayout();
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

glm::mat3 UISystem::ElementToWindow(const RectTransform& rect) {
    float scale = 1.0f;
    for (GameObject* object = &rect.gameObject(); object; object = object->parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) {
            scale = canvas->scaleFactor();
        }
    }
    glm::mat3 scaling(scale);
    scaling[2][2] = 1.0f;
    return scaling * rect.CanvasMatrix();
}

glm::vec2 UISystem::WindowToElement(const RectTransform& rect, glm::vec2 windowPoint) {
    return glm::vec2(glm::inverse(ElementToWindow(rect)) * glm::vec3(windowPoint, 1.0f));
}

void UISystem::VisitGraphics(Canvas& canvas,
                             const std::function<void(Graphic&, const UIDrawContext&)>& visit) {
    auto* rect = canvas.rectTransform();
    if (!rect || !canvas.isActiveAndEnabled()) {
        return;
    }
    UIDrawList scratch;
    Visit(canvas.gameObject(), ElementToWindow(*rect), unclipped, true, scratch, visit);
}

void UISystem::BuildDrawList(int windowWidth, int windowHeight, UIDrawList& list) {
    UpdateLayout(windowWidth, windowHeight);
    list.Clear();
    for (Canvas* canvas : SortedScratch()) {
        VisitGraphics(*canvas, [&list](Graphic& graphic, const UIDrawContext& context) {
            graphic.Populate(UIDrawContext(context.elementToWindow(), context.windowClip(), list));
        });
    }
}

Graphic* UISystem::Raycast(glm::vec2 windowPoint) {
    auto canvases = Canvas::SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* top = nullptr;
        VisitGraphics(**it, [&](Graphic& graphic, const UIDrawContext& context) {
            if (!graphic.raycastTarget || !context.windowClip().Contains(windowPoint)) {
                return;
            }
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
