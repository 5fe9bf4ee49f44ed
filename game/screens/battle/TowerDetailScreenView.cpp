/*
 * Fills and runs the panel of one placed unit. Awake wires the fixed buttons to action members
 * that the owner assigns, and SetTower then attaches the battle and unit and subscribes to the
 * coins. Each coin change rebuilds the upgrade list through Refresh, while Update keeps the kill
 * and damage figures current through ShowFigures. The battle, the unit and the ledger are held as
 * plain pointers, so they must outlive the panel's use of them.
 */
#include "game/screens/battle/TowerDetailScreenView.h"

#include <cmath>

#include "game/battle/GameView.h"
#include "game/data/Master.h"
#include "game/data/TowerMaster.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/battle/DamageLedger.h"
#include "game/screens/battle/Prefixed.h"
#include "game/screens/battle/UnitPortrait.h"
#include "game/towers/IDeployableView.h"

namespace Project {

namespace {
const Engine::Color affordable{0.35f, 0.20f, 0.09f, 1.0f};
const Engine::Color tooDear{0.85f, 0.10f, 0.08f, 1.0f};

// lround rounds halves away from zero, so 12.4 gives "12" and 12.5 gives "13".
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}
}  // namespace

TowerDetailScreenView& TowerDetailScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<TowerDetailScreenView>(path, tier);
}

void TowerDetailScreenView::Awake() {
    // Builds a listener that runs up to two actions and then closes the panel. It captures
    // pointers to the action members, not copies, so an action assigned after Awake is still the
    // one a tap runs. Selling runs SellAction first, then CloseAction.
    auto closing = [this](Engine::Button* button, std::function<void()>* first, std::function<void()>* then) {
        if (!button) {
            return;
        }
        button->onClick.AddListener([this, first, then] {
            if (disposed()) {
                return;
            }
            if (first && *first) {
                (*first)();
            }
            if (then && *then) {
                (*then)();
            }
            Dispose();
        });
    };
    closing(closeButton.Get(), &CloseAction, nullptr);
    closing(sellButton.Get(), &SellAction, &CloseAction);
    closing(selectTargetButton.Get(), &SelectTargetAction, nullptr);
    if (selectTargetButton) {
        // Stays hidden until SetTower finds a unit that aims at a fixed position or direction.
        selectTargetButton->gameObject().SetActive(false);
    }
    // Shown once there is somewhere to go (SetUpgradePathAction); the panel stays open under it.
    if (upgradePathButton) {
        upgradePathButton->gameObject().SetActive(false);
        upgradePathButton->onClick.AddListener([this] {
            if (!disposed() && UpgradePathAction) {
                UpgradePathAction();
            }
        });
    }
}

void TowerDetailScreenView::SetUpgradePathAction(std::function<void()> action) {
    UpgradePathAction = std::move(action);
    if (upgradePathButton) {
        upgradePathButton->gameObject().SetActive(UpgradePathAction != nullptr);
    }
}

void TowerDetailScreenView::SetTower(GameView& battle, IDeployableView& unit, glm::ivec2 foundation,
                                     bool tutorial, const DamageLedger* damage) {
    gameView = &battle;
    towerView = &unit;
    foundationAddress = foundation;
    ledger = damage;
    if (nameText) {
        nameText->text = unit.master().name;
    }
    battle.Money.Subscribe([this](int) { Refresh(); }).AddTo(*this);
    // The cast gives null for a unit whose master is not a TowerMaster, and the target button then
    // stays hidden.
    const auto* fighter = dynamic_cast<const TowerMaster*>(&unit.master());
    if (selectTargetButton) {
        selectTargetButton->gameObject().SetActive(fighter &&
                                                   (fighter->targetMethod == TargetMethod::FixedPosition ||
                                                    fighter->targetMethod == TargetMethod::FixedDirection));
    }
    if (sellButton) {
        sellButton->gameObject().SetActive(!tutorial);
    }
    if (sellText) {
        // The price is worked out once, here. Neither Refresh nor Update touches it again.
        sellText->text = Prefixed("Sell +", TowerManager::SellPrice(unit.GetValue()));
    }
    ShowFigures();
}

void TowerDetailScreenView::Refresh() {
    if (!towerView || !upgradeButtonContainer) {
        return;
    }
    // The list is rebuilt from nothing on each coin change. Without the Clear, every run would
    // append the same successors again.
    upgradeButtonContainer->Clear();
    const int money = gameView->Money.Value();
    for (TowerKind kind : towerView->master().successors) {
        const ITowerMaster& next = Master::GetITowerMaster(kind);
        auto* element =
            upgradeButtonContainer->InstantiateElement(0).GetComponent<Orvane::Core::CommonListElement>();
        const std::vector<std::string> texts{next.name, next.description, std::to_string(next.cost),
                                             UnitPortrait::Initial(next)};
        // The order of the strings is the contract with the element template: name, description,
        // cost, initial. A template with fewer text slots shows just the first ones.
        for (size_t i = 0; i < texts.size() && i < element->texts.size(); ++i) {
            if (element->texts[i]) {
                element->texts[i]->text = texts[i];
            }
        }
        const bool covered = money >= next.cost;
        if (element->texts.size() > 2 && element->texts[2]) {
            element->texts[2]->color = covered ? affordable : tooDear;
        }
        if (element->image()) {
            element->image()->color = UnitPortrait::FamilyColor(kind);
        }
        if (Engine::Button* button = element->button()) {
            // The cost is captured by value and compared again at the tap, so an upgrade the coins
            // no longer cover does nothing and leaves the panel open.
            button->onClick.AddListener([this, kind, cost = next.cost] {
                if (disposed() || gameView->Money.Value() < cost) {
                    return;
                }
                // The action is copied out and runs after Dispose, so the panel is already closed
                // when the upgrade is requested.
                auto upgrade = UpgradeAction;
                Dispose();
                if (upgrade) {
                    upgrade(kind);
                }
            });
        }
    }
}

void TowerDetailScreenView::Update() {
    ShowFigures();
}

// Called in each Update, so a text is assigned only when its string has changed. Before SetTower
// there is no unit and nothing is written.
void TowerDetailScreenView::ShowFigures() {
    if (!towerView) {
        return;
    }
    const DeployableData& data = towerView->towerData();
    if (killCountText) {
        const std::string kills = Prefixed("Kill: ", data.killCount);
        if (killCountText->text != kills) {
            killCountText->text = kills;
        }
    }
    // Without a ledger the damage text keeps whatever the prefab gave it.
    if (damageText && ledger) {
        const std::string damage = "Damage: " + Whole(ledger->InWave(data)) + " this wave, " +
                                   Whole(ledger->InAll(data)) + " in all";
        if (damageText->text != damage) {
            damageText->text = damage;
        }
    }
}

void TowerDetailScreenView::Bind(TowerDetailScreenView& self, Engine::FieldReader& fields) {
    fields.Read("nameText", self.nameText);
    fields.Read("killCountText", self.killCountText);
    fields.Read("damageText", self.damageText);
    fields.Read("sellText", self.sellText);
    fields.Read("closeButton", self.closeButton);
    fields.Read("sellButton", self.sellButton);
    fields.Read("upgradePathButton", self.upgradePathButton);
    fields.Read("selectTargetButton", self.selectTargetButton);
    fields.Read("upgradeButtonContainer", self.upgradeButtonContainer);
}

}  // namespace Project
