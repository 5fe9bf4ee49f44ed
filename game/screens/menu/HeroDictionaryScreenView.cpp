/*
 * Builds the list of heroes: SetContext attaches the title bar and footer, then adds one element
 * per hero with its picture and lock state. A tap leads to the upgrade path or to a popup about
 * the stages still needed.
 */
#include "game/screens/menu/HeroDictionaryScreenView.h"

#include "game/data/EnumText.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/TowerUnlocker.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "game/screens/menu/TowerDictionaryElementView.h"
#include "game/screens/menu/UpgradePathScreenFactory.h"

namespace Project {

HeroDictionaryScreenView* HeroDictionaryScreenView::Create() {
    return Orvane::Core::ScreenLoader::Load<HeroDictionaryScreenView>(kPath, kTier);
}

void HeroDictionaryScreenView::SetContext() {
    // The screen's own title is hidden only if a title bar was attached, so the title isn't shown
    // twice.
    if (DictionaryPorts::Navigator(*this, "Towers", false) && title) {
        title->gameObject().SetActive(false);
    }
    DictionaryPorts::Footer(*this, ScreenCategory::Hero);
    for (const TowerAvailabilityData& availability : TowerUnlocker::GetHeroes()) {
        auto* element = towerContainer->InstantiateElement(0).GetComponent<TowerDictionaryElementView>();
        element->ShowAvailability(availability, "Images/Towers/" + EnumToString(availability.towerKind));
        element->SetSelected(false);
        // The record is captured by copy, since the tap comes after the loop has ended. The lock
        // state is therefore the one from when the screen was built.
        element->Button->onClick.AddListener([availability] {
            if (availability.unlocked) {
                UpgradePathScreenFactory::Instantiate(availability.towerKind);
            } else {
                TowerDictionaryElementView::ShowLockedPopup(availability.neededStages);
            }
        });
    }
}

void HeroDictionaryScreenView::Bind(HeroDictionaryScreenView& self, Engine::FieldReader& fields) {
    fields.Read("towerContainer", self.towerContainer);
    fields.Read("title", self.title);
}

}  // namespace Project
