#pragma once

#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/TowerAvailabilityData.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/menu/TowerDictionaryElementInfoView.h"
#include "game/screens/menu/TowerDictionaryElementView.h"
#include "game/screens/menu/TowerDictionaryScrollElement.h"

namespace Project {

// Every unit kind in pages of eight, with its lock state, and a panel about the selected one.
class TowerDictionaryScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* kPath = "Prefabs/Screens/TowerDictionary/TowerDictionaryScreenView";
    static constexpr int kTier = 3;
    static constexpr int kPerPage = 8;

    Engine::Ref<Orvane::Core::CommonContainer> towerContainer;
    Engine::Ref<TowerDictionaryElementInfoView> infoView;
    Engine::Ref<TowerDictionaryScrollElement> scrollElement;
    Engine::Ref<Engine::Text> title;
    TowerDictionaryElementView* _currentElementView = nullptr;

    static TowerDictionaryScreenView* Create();
    // Fills the pages from the unlocking overview and selects the first unit.
    void SetContext();
    void Select(TowerDictionaryElementView& element, const TowerAvailabilityData& availability);

    static void Bind(TowerDictionaryScreenView& self, Engine::FieldReader& fields);
};

}  // namespace Project
