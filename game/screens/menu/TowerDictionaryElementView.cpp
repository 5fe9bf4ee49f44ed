/*
 * Draws the state of one unit's card in the dictionary. The owning screen calls ShowAvailability
 * for lock, progress and picture, and SetSelected for the marker; references are tested first, so
 * a card lacking one of these parts still works.
 */
#include "game/screens/menu/TowerDictionaryElementView.h"

#include "engine/scene/GameObject.h"
#include "game/screens/menu/DictionaryPorts.h"

namespace Project {

// The two markers are switched in opposition, so a card never shows both.
void TowerDictionaryElementView::SetSelected(bool selected) {
    if (Selected) {
        Selected->SetActive(selected);
    }
    if (Unselected) {
        Unselected->SetActive(!selected);
    }
}

void TowerDictionaryElementView::ShowAvailability(const TowerAvailabilityData& availability,
                                                  const std::string& picturePath) {
    const bool locked = !availability.unlocked;
    if (lockIcon) {
        lockIcon->SetActive(locked);
    }
    if (RateGauge) {
        RateGauge->gameObject().SetActive(locked);
        // Sets the gauge without raising its change event, since this is display and not player
        // input. The value is written even when the gauge is hidden.
        RateGauge->SetValueWithoutNotify(availability.rate);
    }
    if (Thumbnail) {
        // Black at 0.8 opacity darkens a locked unit's picture; white leaves an unlocked one as it
        // is.
        const Engine::Color tint = locked ? Engine::Color(0, 0, 0, 0.8f) : Engine::Color::white();
        Thumbnail->Show(picturePath, DictionaryCard::TowerName(availability.towerKind),
                        DictionaryCard::TowerFamilyColor(availability.towerKind), tint);
    }
}

void TowerDictionaryElementView::ShowLockedPopup(int neededStages) {
    // With neededStages at 3 this reads "Clear 3 more stages to unlock!". The Close button carries
    // an empty action.
    DictionaryPorts::Popup("Clear " + std::to_string(neededStages) + " more stages to unlock!",
                           {{"Close", {}}});
}

void TowerDictionaryElementView::Bind(TowerDictionaryElementView& self, Engine::FieldReader& fields) {
    fields.Read("Thumbnail", self.Thumbnail);
    fields.Read("lockIcon", self.lockIcon);
    fields.Read("RateGauge", self.RateGauge);
    fields.Read("Button", self.Button);
    fields.Read("Selected", self.Selected);
    fields.Read("Unselected", self.Unselected);
}

}  // namespace Project
