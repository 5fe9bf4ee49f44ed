/*
 * Lists the units as cards and describes the chosen one in a side panel. SetContext builds a card
 * for each availability entry and ties its button to Select, then presses the first card, so the
 * opening selection takes the same route as a tap. Select refuses locked units, refills the panel
 * from the unit's master data and moves the marker, with _currentElementView remembering which
 * card holds it.
 */
#include "game/screens/menu/TowerDictionaryScreenView.h"

#include <string>

#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/TowerUnlocker.h"
#include "game/screens/menu/DictionaryCounters.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "game/screens/menu/UpgradePathScreenFactory.h"

namespace Project {

TowerDictionaryScreenView* TowerDictionaryScreenView::Create() {
    return Orvane::Core::ScreenLoader::Load<TowerDictionaryScreenView>(kPath, kTier);
}

void TowerDictionaryScreenView::SetContext() {
    // The screen's own title is hidden only if the navigator call reports true.
    if (DictionaryPorts::Navigator(*this, "Towers", false) && title) {
        title->gameObject().SetActive(false);
    }
    DictionaryPorts::Footer(*this, ScreenCategory::Tower);
    const auto availabilities = TowerUnlocker::GetAvailabilities(false);
    const int count = static_cast<int>(availabilities.size());
    if (scrollElement) {
        // Rounds up to whole pages: 8 units give 1, 9 give (9 + 7) / 8 = 2. An empty list still
        // counts as one page.
        scrollElement->SetPages(count <= kPerPage ? 1 : (count + kPerPage - 1) / kPerPage);
    }
    std::vector<TowerDictionaryElementView*> elements;
    for (const TowerAvailabilityData& availability : availabilities) {
        auto* element = towerContainer->InstantiateElement(0).GetComponent<TowerDictionaryElementView>();
        element->ShowAvailability(availability, "Images/Towers/New/" + EnumToString(availability.towerKind));
        element->SetSelected(false);
        // The availability is captured by value, because the list it comes from ends with this
        // method.
        element->Button->onClick.AddListener(
            [this, element, availability] { Select(*element, availability); });
        elements.push_back(element);
    }
    // An empty overview has nothing to select.
    if (!elements.empty()) {
        // Works only after the listeners are attached, since the press reaches Select through
        // them.
        elements.front()->Button->Press();
    }
}

void TowerDictionaryScreenView::Select(TowerDictionaryElementView& element,
                                       const TowerAvailabilityData& availability) {
    // Tested before anything changes, so tapping a locked unit leaves the panel and the marker
    // alone.
    if (!availability.unlocked) {
        TowerDictionaryElementView::ShowLockedPopup(availability.neededStages);
        return;
    }
    // Tapping the selected card again must stop here; further down it would be marked and then
    // unmarked as the previous card.
    if (_currentElementView == &element) {
        return;
    }
    const TowerKind kind = availability.towerKind;
    // Supporters have no fighting numbers; their panel says what they earn instead.
    const ITowerMaster& master = Master::GetITowerMaster(kind);
    // Null when the master is not a TowerMaster, which the number helper below turns into "-".
    const auto* tower = dynamic_cast<const TowerMaster*>(&master);
    TowerDictionaryElementInfoView& info = *infoView;
    // The panel is reused for each selection; without this, one tap would open the upgrade path of
    // every unit selected so far.
    info.UpgradePathButton->onClick.RemoveAllListeners();
    info.UpgradePathButton->onClick.AddListener([kind] { UpgradePathScreenFactory::Instantiate(kind); });
    info.Thumbnail->Show("Images/Towers/New/" + EnumToString(kind), master.name,
                         DictionaryCard::TowerFamilyColor(kind), Engine::Color::white());
    info.NameText->text = master.name;
    info.CostText->text = std::to_string(master.cost);
    // Takes a pointer to a member, so one null test covers all three figures.
    const auto number = [tower](float TowerAttributeData::*field) {
        return tower ? DictionaryCard::DefaultFloat(tower->baseAttributes.*field) : std::string("-");
    };
    info.StrengthText->text = number(&TowerAttributeData::strength);
    info.AttackSpeedText->text = number(&TowerAttributeData::attacksPerSecond);
    info.AttackRangeText->text = number(&TowerAttributeData::radius);
    if (info.CountersText) {
        info.CountersText->text = DictionaryCounters::Counters(master);
    }
    element.SetSelected(true);
    // Null on the first selection, when no card has the marker yet.
    if (_currentElementView) {
        _currentElementView->SetSelected(false);
    }
    _currentElementView = &element;
}

void TowerDictionaryScreenView::Bind(TowerDictionaryScreenView& self, Engine::FieldReader& fields) {
    fields.Read("towerContainer", self.towerContainer);
    fields.Read("infoView", self.infoView);
    fields.Read("scrollElement", self.scrollElement);
    fields.Read("title", self.title);
}

}  // namespace Project
