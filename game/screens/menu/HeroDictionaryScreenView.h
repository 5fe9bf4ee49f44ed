/*
 * Describes a screen that Create loads from its prefab and that has no hero elements until
 * SetContext adds them.
 */
#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

// The hero units; tapping one opens its upgrade path.
class HeroDictionaryScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* kPath = "Prefabs/Screens/HeroDictionary/HeroDictionaryScreenView";
    static constexpr int kTier = 3;

    Engine::Ref<Orvane::Core::CommonContainer> towerContainer;
    // May be unset; SetContext tests it before hiding it.
    Engine::Ref<Engine::Text> title;

    static HeroDictionaryScreenView* Create();
    // Call once, after Create: it adds elements without clearing earlier ones.
    void SetContext();

    static void Bind(HeroDictionaryScreenView& self, Engine::FieldReader& fields);
};

}  // namespace Project
