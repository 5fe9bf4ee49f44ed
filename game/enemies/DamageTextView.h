#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class FieldReader;
class GlyphText;
}  // namespace Engine

namespace Project {

// A number or "Miss!" floating up over an enemy. Its status view moves it each fixed step and
// sends it back to the pool when its steps are over.
class DamageTextView : public ReusableView {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Enemy/DamageTextView";
    // Fixed steps a text lives (it goes at the first step past this count) and how far it rises in each.
    static constexpr int lifeSteps = 20;
    static constexpr float risePerStep = 4.0f;
    static constexpr float criticalScale = 2.0f;
    static const Engine::Color criticalColor;

    static void Register();
    static void Bind(DamageTextView& view, Engine::FieldReader& fields);
    static DamageTextView& Create(Engine::GameObject* parent);

    Engine::Ref<Engine::GlyphText> damageText;
    int lifeCount = 0;
    int defaultFontSize = 0;
    bool isGradualShrink = false;
    int shrinkSpeed = 0;

    // Critical hits in yellow at twice the size, everything else in white.
    void SetText(std::string_view text, bool critical);
    void SetGradualShrink(int speed);
    // One fixed step of its rise; false once its life is over.
    bool Step();

    void Awake() override;
    void Update() override;
    void OnReuse() override;
    void Dispose() override;
};

}  // namespace Project
