#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/DictionaryCard.h"

namespace Project {

// The unit dictionary's panel about the selected unit; it lives only inside the dictionary.
class TowerDictionaryElementInfoView : public Orvane::Core::AbstractView {
public:
    Engine::Ref<DictionaryCard> Thumbnail;
    Engine::Ref<Engine::Button> UpgradePathButton;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> CostText;
    Engine::Ref<Engine::Text> StrengthText;
    Engine::Ref<Engine::Text> AttackSpeedText;
    Engine::Ref<Engine::Text> AttackRangeText;
    // What the unit is good against.
    Engine::Ref<Engine::Text> CountersText;

    // Always throws: the panel has no template of its own.
    static TowerDictionaryElementInfoView* Create();

    static void Bind(TowerDictionaryElementInfoView& self, Engine::FieldReader& fields);
};

}  // namespace Project
