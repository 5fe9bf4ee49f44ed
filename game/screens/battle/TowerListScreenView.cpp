/*
 * Lists the units that can be built on an empty foundation. Show adds one element per stocked kind
 * and records it in the entries. An unlocked element follows the coins through its own
 * subscription, which colours the cost and enables the button, and a tap passes the unit's master
 * to CreateAction and closes the panel. CreateAction and CloseAction are read at the tap, so they
 * may be set before or after Show.
 */
#include "game/screens/battle/TowerListScreenView.h"

#include <algorithm>

#include "game/battle/GameView.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/battle/UnitPortrait.h"

namespace Project {

namespace {
const Engine::Color affordable{0.35f, 0.20f, 0.09f, 1.0f};
const Engine::Color tooDear{0.85f, 0.10f, 0.08f, 1.0f};

// Gives null both for an index past the end and for an empty slot, so a template with fewer texts
// is simply filled less.
Engine::Text* TextAt(const Orvane::Core::CommonListElement& element, size_t index) {
    return index < element.texts.size() ? element.texts[index].Get() : nullptr;
}
}  // namespace

TowerListScreenView& TowerListScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<TowerListScreenView>(path, tier);
}

// Meant to run once per panel: a further call would add a second close listener and append the
// same kinds again.
void TowerListScreenView::Show(GameView& gameView, const std::vector<TowerStockData>& stock,
                               const std::vector<TowerKind>& lockedKinds, bool) {
    if (closeButton) {
        closeButton->onClick.AddListener([this] {
            if (CloseAction) {
                CloseAction();
            }
            Dispose();
        });
    }
    for (const TowerStockData& entry : stock) {
        // The count comes from the battle's live stock, not from the entry. Zero drops the kind
        // from the list, while a negative count passes this test and is listed.
        const int count = gameView.Towers().Stock(entry.towerKind);
        if (Master::IsBlockedTower(entry.towerKind) || count == 0) {
            continue;
        }
        // A locked kind is listed without giving it away: "?" for name and initial, "-" for the
        // cost and a black image.
        const bool locked =
            std::find(lockedKinds.begin(), lockedKinds.end(), entry.towerKind) != lockedKinds.end();
        const ITowerMaster& master = Master::GetITowerMaster(entry.towerKind);
        auto* element =
            towerButtonContainer->InstantiateElement(0).GetComponent<Orvane::Core::CommonListElement>();
        if (Engine::Text* name = TextAt(*element, 0)) {
            name->text = locked ? "?" : master.name;
        }
        if (Engine::Text* cost = TextAt(*element, 1)) {
            cost->text = locked ? "-" : std::to_string(master.cost);
        }
        if (Engine::Text* left = TextAt(*element, 2)) {
            left->text = std::to_string(count);
        }
        if (Engine::Text* initial = TextAt(*element, 3)) {
            initial->text = locked ? "?" : UnitPortrait::Initial(master);
        }
        if (element->image()) {
            element->image()->color =
                locked ? Engine::Color(0.0f, 0.0f, 0.0f, 1.0f) : UnitPortrait::FamilyColor(entry.towerKind);
        }
        if (!element->objects.empty() && element->objects[0]) {
            element->objects[0]->SetActive(master.hero);
        }
        if (element->objects.size() > 1 && element->objects[1]) {
            // Object 1 is switched off for a negative count, such as -1.
            element->objects[1]->SetActive(count >= 0);
        }
        Engine::Button* button = element->button();
        entries.push_back({entry.towerKind, locked, Engine::Ref<Engine::Button>(button)});
        // A locked kind stops here, before the coin subscription, so no later income can enable
        // its button.
        if (locked) {
            if (button) {
                button->SetInteractable(false);
            }
            continue;
        }
        // The callback holds a Ref and tests it, so a coin change that comes after the element is
        // gone does nothing.
        Engine::Ref<Orvane::Core::CommonListElement> ref(element);
        const int cost = master.cost;
        gameView.Money
            .Subscribe([ref, cost](int money) {
                if (!ref) {
                    return;
                }
                if (Engine::Text* text = TextAt(*ref, 1)) {
                    // Exactly enough is enough: at cost 100, 99 coins show the cost in red and
                    // disable the button, and 100 enable it.
                    text->color = money >= cost ? affordable : tooDear;
                }
                if (ref->button()) {
                    ref->button()->SetInteractable(money >= cost);
                }
            })
            .AddTo(*element);
        if (button) {
            // The master is kept by pointer and read at the tap, so it must outlive the panel.
            const ITowerMaster* picked = &master;
            GameView* battle = &gameView;
            button->onClick.AddListener([this, picked, battle] {
                if (battle->Money.Value() < picked->cost || disposed()) {
                    return;
                }
                if (CreateAction) {
                    CreateAction(*picked);
                }
                Dispose();
            });
        }
    }
}

void TowerListScreenView::Bind(TowerListScreenView& self, Engine::FieldReader& fields) {
    fields.Read("closeButton", self.closeButton);
    fields.Read("towerButtonContainer", self.towerButtonContainer);
}

}  // namespace Project
