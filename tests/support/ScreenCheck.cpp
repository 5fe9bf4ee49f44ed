/*
 * Walks a tree of UI objects depth first and collects a line of text for each fault it finds.
 * Problems finds the canvas and takes the window rectangle and scale from the topmost one; Walk
 * then checks each active object's text, pictures and button. Text and buttons that masks hide
 * entirely are passed over. Text is judged by the texture and font size cached when it was last
 * drawn, so a frame has to be drawn first.
 */
#include "tests/support/ScreenCheck.h"

#include <cmath>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace {

using Engine::GameObject;
using Engine::Rect;

// Slack for rounding of glyph boxes to whole pixels.
constexpr float kSlackPixels = 2.0f;

// Climbs from the object to `root`, putting each name in front: Play inside Row inside Menu gives
// "Menu/Row/Play".
std::string PathOf(const GameObject& object, const GameObject& root) {
    std::string path = object.name;
    for (const GameObject* up = &object; up != &root && up->parent();) {
        up = up->parent();
        path = up->name + "/" + path;
    }
    return path;
}

// An object without a RectTransform gets an empty rectangle, which Visible then treats as hidden.
Rect WorldRectOf(const GameObject& object) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.transform());
    return rect ? rect->WorldRect() : Rect{};
}

// The part of `object` left visible by the masks above it; none when they hide all of it.
std::optional<Rect> Visible(const GameObject& object) {
    Rect visible = WorldRectOf(object);
    // Starts at the parent, so an object's own mask does not clip it, and goes on past the checked
    // root, since masks further up clip as well.
    for (const GameObject* up = object.parent(); up; up = up->parent()) {
        if (up->GetComponent<Engine::RectMask>()) {
            visible = visible.Intersect(WorldRectOf(*up));
        }
    }
    if (visible.width <= 0.5f || visible.height <= 0.5f) {
        return std::nullopt;
    }
    return visible;
}

void Walk(const GameObject& object, const GameObject& root, const Rect& window, float scale,
          int minimumFontSize, std::vector<std::string>& problems) {
    // Returning before the children are visited leaves out the whole inactive branch.
    if (!object.activeSelf()) {
        return;
    }
    const auto visible = Visible(object);
    const std::string path = PathOf(object, root);
    if (auto* text = object.GetComponent<Engine::Text>();
        text && text->enabled() && !text->text.empty() && visible) {
        const Rect area = WorldRectOf(object);
        if (const auto& texture = text->cachedTexture()) {
            // The texture is in pixels and the rectangle in canvas units, hence the scale: a width
            // of 100 at scale 0.5 allows 50 pixels plus 2 of slack.
            if (texture->width() > area.width * scale + kSlackPixels ||
                texture->height() > area.height * scale + kSlackPixels) {
                problems.push_back(path + ": text \"" + text->text + "\" overflows its rectangle");
            }
        }
        // Zero means no size has been cached yet, so there is nothing to judge.
        if (text->cachedFontSize() > 0 && text->cachedFontSize() < minimumFontSize) {
            problems.push_back(path + ": text \"" + text->text + "\" is drawn at " +
                               std::to_string(text->cachedFontSize()) + ", below " +
                               std::to_string(minimumFontSize));
        }
    }
    const auto missing = Engine::Texture::MissingPlaceholder();
    if (auto* image = object.GetComponent<Engine::UIImage>();
        image && image->enabled() && image->sprite && image->sprite->texture == missing) {
        problems.push_back(path + ": picture missing");
    }
    if (auto* raw = object.GetComponent<Engine::RawImage>();
        raw && raw->enabled() && raw->texture == missing) {
        problems.push_back(path + ": picture missing");
    }
    if (auto* button = object.GetComponent<Engine::Button>(); button && visible) {
        // Uses the full rectangle, not the part left by masks, with half a unit of slack on each
        // side.
        const Rect area = WorldRectOf(object);
        if (area.x < window.x - 0.5f || area.y < window.y - 0.5f ||
            area.x + area.width > window.x + window.width + 0.5f ||
            area.y + area.height > window.y + window.height + 0.5f) {
            problems.push_back(path + ": button outside the window");
        }
    }
    for (const auto& child : object.children()) {
        Walk(*child, root, window, scale, minimumFontSize, problems);
    }
}

}  // namespace

std::vector<std::string> ScreenCheck::Problems(const GameObject& root, int minimumFontSize) {
    std::vector<std::string> problems;
    auto* canvas = root.GetComponentInParent<Engine::Canvas>();
    if (!canvas) {
        problems.push_back(root.name + ": not on a canvas");
        return problems;
    }
    // Canvases can be nested; only the topmost one spans the window.
    Engine::Canvas& top = canvas->rootCanvas();
    const Rect window = WorldRectOf(top.gameObject());
    Walk(root, root, window, top.scaleFactor(), minimumFontSize, problems);
    return problems;
}
