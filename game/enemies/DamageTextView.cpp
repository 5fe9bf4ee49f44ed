/*
 * Runs one pooled number through its life: Create takes it from the pool, SetText sets wording,
 * colour and scale, and Step lifts and fades it until it returns false. Nothing here ends that
 * life by itself, so whoever calls Step must then call Dispose. Shrinking is separate: it runs in
 * Update and goes on until Dispose.
 */
#include "game/enemies/DamageTextView.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GlyphText.h"
#include "game/pool/ReusablePool.h"

namespace Project {

namespace {
// The share of its life a text stays opaque before it fades out.
constexpr float opaqueShare = 0.5f;
}  // namespace

const Engine::Color DamageTextView::criticalColor(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);

void DamageTextView::Register() {
    Engine::ComponentRegistry::Register<DamageTextView>("DamageTextView", &DamageTextView::Bind);
}

void DamageTextView::Bind(DamageTextView& view, Engine::FieldReader& fields) {
    fields.Read("damageText", view.damageText);
}

DamageTextView& DamageTextView::Create(Engine::GameObject* parent) {
    static const std::string key(prefabPath);
    return ReusablePool::Pop<DamageTextView>(key, parent);
}

void DamageTextView::Awake() {
    if (damageText) {
        defaultFontSize = damageText->fontSize;
    }
}

// Scale and colour stay as the last use left them, so SetText has to follow before the text is
// shown.
void DamageTextView::OnReuse() {
    lifeCount = 0;
    transform().SetLocalPosition(glm::vec3(0.0f));
}

void DamageTextView::SetText(std::string_view text, bool critical) {
    transform().SetLocalScale(glm::vec3(critical ? criticalScale : 1.0f));
    if (damageText) {
        damageText->SetText(text);
        // Replaces the whole colour, so the alpha that Step lowered in an earlier life is restored
        // too.
        damageText->color = critical ? criticalColor : Engine::Color::white();
    }
}

void DamageTextView::SetGradualShrink(int speed) {
    isGradualShrink = true;
    shrinkSpeed = speed;
}

bool DamageTextView::Step() {
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.0f, risePerStep, 0.0f));
    ++lifeCount;
    if (damageText) {
        const float age = static_cast<float>(lifeCount) / static_cast<float>(lifeSteps + 1);
        // Opaque for the first half, then a straight fade over 21 steps: step 10 gives 1.05,
        // clamped to 1, step 11 about 0.95 and step 21 gives 0.
        damageText->color.a = std::clamp((1.0f - age) / (1.0f - opaqueShare), 0.0f, 1.0f);
    }
    return lifeCount <= lifeSteps;
}

void DamageTextView::Update() {
    if (isGradualShrink && damageText && damageText->fontSize > 0) {
        damageText->fontSize = std::max(0, damageText->fontSize - shrinkSpeed);
    }
}

void DamageTextView::Dispose() {
    if (!IsHandedOut()) {
        return;
    }
    // Undone here because OnReuse resets neither the flag nor the font size.
    isGradualShrink = false;
    if (damageText) {
        damageText->fontSize = defaultFontSize;
    }
    ReusableView::Dispose();
}

}  // namespace Project
