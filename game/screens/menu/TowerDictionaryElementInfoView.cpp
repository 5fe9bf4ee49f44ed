/*
 * Fills the references of the unit dictionary's info panel from the field reader.
 */
#include "game/screens/menu/TowerDictionaryElementInfoView.h"

#include "engine/core/Error.h"

namespace Project {

TowerDictionaryElementInfoView* TowerDictionaryElementInfoView::Create() {
    // The panel is reached through the infoView field of TowerDictionaryScreenView, not loaded by
    // path like a screen.
    throw Engine::Error("Error: set view path for this class.");
}

// The quoted names are lookup keys, so renaming a member does not by itself call for a new string.
void TowerDictionaryElementInfoView::Bind(TowerDictionaryElementInfoView& self, Engine::FieldReader& fields) {
    fields.Read("Thumbnail", self.Thumbnail);
    fields.Read("UpgradePathButton", self.UpgradePathButton);
    fields.Read("NameText", self.NameText);
    fields.Read("CostText", self.CostText);
    fields.Read("StrengthText", self.StrengthText);
    fields.Read("AttackSpeedText", self.AttackSpeedText);
    fields.Read("AttackRangeText", self.AttackRangeText);
    fields.Read("CountersText", self.CountersText);
}

}  // namespace Project
