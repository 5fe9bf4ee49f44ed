/*
 * Builds a battle-style overlay on its own canvas and feeds it made-up hits on a timer. Start
 * creates the canvas and then fills targets through Follow, so the canvas has to exist before the
 * first Follow call. Update picks a target when the countdown runs out and passes it to Hit, which
 * lowers the gauge, borrows a text from FreeNumber and adds a stain. The counter hits drives the
 * sequence: target, miss, critical, amount and offsets are all worked out from it rather than from
 * random numbers.
 */
#include "game/showcase/BattleOverlayDemo.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/render/DecalLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/RiseAndFade.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WorldAnchor.h"

namespace Project {

namespace {
Engine::RectTransform& Element(const char* name, Engine::GameObject& parent, glm::vec2 at, glm::vec2 size) {
    // The object has to be created with a Rect transform, or the cast on the next line would be
    // invalid.
    auto& object = Engine::GameObject::Create(name, &parent, Engine::TransformKind::Rect);
    auto& rect = static_cast<Engine::RectTransform&>(object.transform());
    // With anchors and pivot at the middle, the position is measured from the parent's centre to
    // this element's centre.
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

constexpr float hitInterval = 0.35f;
const Engine::Color ketchup(0.78f, 0.06f, 0.04f, 0.92f);
}  // namespace

void BattleOverlayDemo::Start() {
    if (auto* panel = Engine::GameObject::Find("Panel")) {
        if (auto* image = panel->GetComponent<Engine::UIImage>()) {
            image->sprite = Engine::BuiltinSprites::RoundedPanel();
            image->type = Engine::UIImage::Type::Sliced;
            image->border = glm::vec4(Engine::BuiltinSprites::kRoundedPanelBorder);
            image->borderScale = 3.0f;
        }
    }
    overlay = &Engine::GameObject::Create("World Interface", nullptr, Engine::TransformKind::Rect);
    overlay->AddComponent<Engine::Canvas>().sortingOrder = -1;  // under the showcase's own panel
    // Without a Ground object stains stays null, and Hit then adds no decals.
    if (auto* ground = Engine::GameObject::Find("Ground")) {
        stains = &ground->AddComponent<Engine::DecalLayer>(64);
        stains->lift = 0.05f;  // over the road too
    }
    for (const char* shape : {"Box", "Sphere", "Capsule", "Tower"}) {
        if (auto* object = Engine::GameObject::Find(shape)) {
            Follow(*object, shape, 1.4f);
        }
    }
    if (auto* world = Engine::GameObject::Find("DemoWorld")) {
        for (const auto& child : world->children()) {
            if (child->name == "Walker") {
                Follow(*child, nullptr, 1.0f);  // a crowd: gauges without names
            }
        }
    }
}

// A null name gives a gauge without a label. The target list keeps raw pointers, so the followed
// object and its gauge must live as long as Update runs.
void BattleOverlayDemo::Follow(Engine::GameObject& object, const char* name, float height) {
    auto& view = Element("Status", *overlay, {0, 0}, {130, 18});
    view.gameObject().AddComponent<Engine::WorldAnchor>().Follow(object.transform(), {0.0f, height, 0.0f});
    auto& gauge = view.gameObject().AddComponent<Engine::Gauge>();
    gauge.color = Engine::Color(0.3f, 0.85f, 0.35f);
    gauge.fillAmount = 1.0f;
    targets.push_back({&object, &gauge});
    if (!name) {
        return;
    }
    // As a child of the gauge's object the label moves with it and needs no anchor of its own.
    auto& label =
        Element("Name", view.gameObject(), {0, 26}, {220, 34}).gameObject().AddComponent<Engine::Text>();
    label.text = name;
    label.fontSize = 24;
    label.alignment = Engine::TextAnchor::MiddleCenter;
    label.color = Engine::Color::white();
    label.raycastTarget = false;
}

// Reuses the first number whose object is inactive and builds another only when none is free. The
// text comes back inactive either way; the caller has to activate it, or the next call would hand
// out the same one.
Engine::Text& BattleOverlayDemo::FreeNumber() {
    for (Engine::Text* number : numbers) {
        if (!number->gameObject().activeSelf()) {
            return *number;
        }
    }
    auto& text = Element("Damage", *overlay, {0, 0}, {200, 60}).gameObject().AddComponent<Engine::Text>();
    text.fontSize = 40;
    text.fontStyle = Engine::Text::FontStyle::Bold;
    text.alignment = Engine::TextAnchor::MiddleCenter;
    text.horizontalOverflow = Engine::Text::HorizontalWrapMode::Overflow;
    text.raycastTarget = false;
    text.gameObject().AddComponent<Engine::WorldAnchor>();
    auto& rise = text.gameObject().AddComponent<Engine::RiseAndFade>();
    rise.riseSpeed = 90.0f;
    rise.duration = 1.2f;
    text.gameObject().SetActive(false);
    numbers.push_back(&text);
    return text;
}

void BattleOverlayDemo::Hit(Target& target) {
    ++hits;
    const bool miss = hits % 7 == 0;
    const bool critical = hits % 5 == 0;
    if (!miss) {
        target.gauge->fillAmount -= critical ? 0.3f : 0.12f;
        // An emptied gauge starts over at full, so a target is never used up. From 1.0, eight
        // ordinary hits leave 0.04 and the ninth refills it.
        if (target.gauge->fillAmount <= 0.0f) {
            target.gauge->fillAmount = 1.0f;
        }
    }
    Engine::Text& number = FreeNumber();
    // A critical hit shows 30 to 33, an ordinary one 10 to 18: hit 5 gives 30 + 1 = 31, hit 8
    // gives 10 + 8 = 18.
    number.text = miss ? "Miss!" : std::to_string(critical ? 30 + hits % 4 : 10 + hits % 9);
    // Colour and scale are set on every hit because a reused text still carries those of its last
    // one.
    number.color = critical ? Engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f) : Engine::Color::white();
    number.transform().SetLocalScale(glm::vec3(critical ? 1.6f : 1.0f));
    auto* anchor = number.GetComponent<Engine::WorldAnchor>();
    anchor->Follow(target.object->transform(), {0.0f, 1.8f, 0.0f});
    // Shifts successive numbers sideways in steps of 14 from -28 to 28, so quick hits on one
    // target are not drawn on the same spot: hit 8 gives 3 * 14 - 28 = 14.
    anchor->screenOffset = {float(hits % 5) * 14.0f - 28.0f, 0.0f};
    number.gameObject().SetActive(true);  // starts its rise from the anchor
    if (stains && !miss) {
        const glm::vec3 at = target.object->transform().position();
        const float spread = float(hits % 3) * 0.25f;
        stains->Add(at + glm::vec3(spread, 0.0f, -spread), ketchup, critical ? 1.3f : 0.7f,
                    float(hits) * 1.3f, hits);
    }
}

void BattleOverlayDemo::Update() {
    nextHit -= Engine::Time::deltaTime;
    if (nextHit > 0.0f || targets.empty()) {
        return;
    }
    // Adding the interval instead of assigning it keeps the overshoot: from -0.05 the next hit is
    // due in 0.30 seconds. A call lands at most one hit, so a long frame is caught up over later
    // calls.
    nextHit += hitInterval;
    // Hit raises the counter, so the targets are taken in turn, beginning with index 0.
    Hit(targets[static_cast<size_t>(hits) % targets.size()]);
}

}  // namespace Project
