/*
 * Shows a table of the damage each unit has dealt in the current wave, with a total. SetUpTable
 * must run first to build one row per unit; from then on Update refreshes the figures while the
 * battle is in its Wave state. A refresh writes the row texts, adds up the total and lets
 * SortItemInTable move the rows towards descending damage. These steps share towerItems, which
 * holds the rows in display order.
 */
#include "game/screens/battle/BalanceRecorderScreenView.h"

#include <array>
#include <charconv>
#include <cmath>

#include "game/battle/GameView.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/battle/UnitPortrait.h"
#include "game/towers/TowerView.h"

namespace Project {

// A row whose unit reference is empty counts as 0, so it can stay in the table and in the sum.
float BalanceRecorderScreenView::TowerRecorder::DealDamageInWave() const {
    return towerView ? towerView->DealtDamageInWave() : 0.0f;
}

BalanceRecorderScreenView& BalanceRecorderScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<BalanceRecorderScreenView>(path, tier);
}

std::string BalanceRecorderScreenView::GetRoundFloatValue(float value, int numberOfDecimal) {
    const float scale = 10.0f * static_cast<float>(numberOfDecimal);
    const float rounded = std::nearbyint(value * scale) / scale;
    std::array<char, 32> buffer{};
    // to_chars gives the shortest text that reads back as the same float, whatever the locale: 2.5
    // shows as 2.5 and zero as 0, with no padding zeros.
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded);
    if (error != std::errc()) {
        end = buffer.data();
        *end++ = '0';
    }
    return std::string(buffer.data(), end);
}

void BalanceRecorderScreenView::Awake() {
    ShowStatisticTable(false);
    if (openTableButton) {
        openTableButton->onClick.AddListener([this] { ShowStatisticTable(true); });
    }
    if (closeTableButton) {
        closeTableButton->onClick.AddListener([this] { ShowStatisticTable(false); });
    }
}

void BalanceRecorderScreenView::ShowStatisticTable(bool show) {
    if (statisticTable) {
        statisticTable->SetActive(show);
    }
    // The open button is always set to the opposite of the table, so it is hidden while the table
    // is open.
    if (openTableButton) {
        openTableButton->gameObject().SetActive(!show);
    }
}

void BalanceRecorderScreenView::SetUpTable(GameView& battle) {
    gameView = &battle;
    if (totalDealDamage) {
        totalDealDamage->text = GetRoundFloatValue(0.0f, 2);
    }
    towerItemContainer->Clear();
    towerItems.clear();
    for (TowerView* unit : battle.Towers().ListTowers()) {
        auto* element =
            towerItemContainer->InstantiateElement(0).GetComponent<Orvane::Core::CommonListElement>();
        // Slot 0 takes the name and slot 2 the initial; slot 1 is left for the damage, which
        // ActiveStatisticTable writes. An element with fewer texts goes without them.
        if (!element->texts.empty() && element->texts[0]) {
            element->texts[0]->text = unit->master().name;
        }
        if (element->texts.size() > 2 && element->texts[2]) {
            element->texts[2]->text = UnitPortrait::Initial(unit->master());
        }
        if (element->image()) {
            element->image()->color = UnitPortrait::FamilyColor(unit->master().kind);
        }
        towerItems.push_back(
            {Engine::Ref<Orvane::Core::CommonListElement>(element), Engine::Ref<TowerView>(unit)});
    }
}

void BalanceRecorderScreenView::Update() {
    // Outside a wave the last figures stay as they are. The table is refreshed even while hidden,
    // so it is current when opened.
    if (gameView && !gameView->disposed() && gameView->State.Value() == GameState::Wave) {
        ActiveStatisticTable();
    }
}

void BalanceRecorderScreenView::ActiveStatisticTable() {
    float sum = 0.0f;
    for (const TowerRecorder& row : towerItems) {
        const float damage = row.DealDamageInWave();
        if (row.towerItem && row.towerItem->texts.size() > 1 && row.towerItem->texts[1]) {
            row.towerItem->texts[1]->text = GetRoundFloatValue(damage, 2);
        }
        sum += damage;
    }
    SortItemInTable();
    if (totalDealDamage) {
        totalDealDamage->text = GetRoundFloatValue(sum, 2);
    }
}

void BalanceRecorderScreenView::SortItemInTable() {
    bool exchanged = false;
    // One pass per refresh, not a full sort: a low row can sink to the end, but a high one climbs
    // a single place. Damages 1, 2, 3 become 2, 3, 1 and on the next call 3, 2, 1. Rows with equal
    // damage are not exchanged with each other.
    for (size_t i = 1; i < towerItems.size(); ++i) {
        if (towerItems[i].DealDamageInWave() > towerItems[i - 1].DealDamageInWave()) {
            std::swap(towerItems[i], towerItems[i - 1]);
            exchanged = true;
        }
    }
    if (!exchanged) {
        return;
    }
    // The rows take the last places when the container has more children than rows: 5 children and
    // 3 rows start at 2. The size test keeps the unsigned subtraction from wrapping.
    const int first =
        towerItemContainer->gameObject().children().size() > towerItems.size()
            ? static_cast<int>(towerItemContainer->gameObject().children().size() - towerItems.size())
            : 0;
    for (size_t i = 0; i < towerItems.size(); ++i) {
        if (towerItems[i].towerItem) {
            towerItems[i].towerItem->gameObject().SetSiblingIndex(first + static_cast<int>(i));
        }
    }
}

// The strings, not the member names, select the fields, so renaming a member must leave its string
// alone.
void BalanceRecorderScreenView::Bind(BalanceRecorderScreenView& self, Engine::FieldReader& fields) {
    fields.Read("statisticTable", self.statisticTable);
    fields.Read("openTableButton", self.openTableButton);
    fields.Read("closeTableButton", self.closeTableButton);
    fields.Read("towerItemContainer", self.towerItemContainer);
    fields.Read("totalDealDamage", self.totalDealDamage);
}

}  // namespace Project
