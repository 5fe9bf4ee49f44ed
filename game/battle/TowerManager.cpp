/*
 * Keeps one slot per foundation tile and moves units in and out of those slots. Build and Upgrade
 * run their checks, take the coins and then share CreateTower, which wires up the unit and fills
 * the slot; Upgrade, Sell and Dispose share RemoveUnit, which empties it. Battle state, coins and
 * selection reach the units and board views through subscriptions made in the constructor. A
 * slot's raw unit pointer may be used only while its handle is set, so the code tests the handle
 * first.
 */
#include "game/battle/TowerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/data/VectorExtensions.h"
#include "game/terrain/FoundationView.h"
#include "game/terrain/StageView.h"
#include "game/towers/Foundation.h"
#include "game/towers/TowerView.h"

namespace Project {

namespace {
// The manager constructed last. The destructor and Dispose clear it only if it still points to
// themselves, so an old manager going away cannot unset its successor.
TowerManager* current = nullptr;

std::string At(glm::ivec2 address) {
    std::string text = "(";
    text += std::to_string(address.x);
    text += ",";
    text += std::to_string(address.y);
    text += ")";
    return text;
}

bool Over(const GameView& battle) {
    return battle.State.Value() == GameState::Win || battle.State.Value() == GameState::Lose;
}

// Gives null both for a kind without a record and for a record that is not a TowerMaster, so
// callers treat the two alike.
const TowerMaster* FightingMaster(TowerKind kind) {
    for (const ITowerMaster* record : Master::GetTowerMasters()) {
        if (record->kind == kind) {
            return dynamic_cast<const TowerMaster*>(record);
        }
    }
    return nullptr;
}

bool NeedsTarget(const TowerMaster& master) {
    return master.targetMethod == TargetMethod::FixedPosition ||
           master.targetMethod == TargetMethod::FixedDirection;
}

// For FixedPosition, the route tiles whose world distance is strictly below the radius, with a
// tile that is listed twice returned once; the result can be empty. Any other method gets the four
// neighbouring tiles, whatever the radius and whether or not they lie on the route.
std::vector<glm::ivec2> Candidates(const GameView& battle, const TowerMaster& master, glm::ivec2 address,
                                   float radius) {
    std::vector<glm::ivec2> candidates;
    if (master.targetMethod == TargetMethod::FixedPosition) {
        const glm::vec3 at = VectorExtensions::ToVector3InYPlaneScaled(address);
        for (const glm::ivec2 tile : battle.Terrain().walkables) {
            if (glm::distance(VectorExtensions::ToVector3InYPlaneScaled(tile), at) < radius &&
                std::find(candidates.begin(), candidates.end(), tile) == candidates.end()) {
                candidates.push_back(tile);
            }
        }
        return candidates;
    }
    return {address + glm::ivec2(1, 0), address + glm::ivec2(-1, 0), address + glm::ivec2(0, 1),
            address + glm::ivec2(0, -1)};
}
}  // namespace

// The slots are created first, then matched with their board views, and the subscriptions that
// walk them come last. No slot is added later, so pointers from FindFoundation stay valid.
TowerManager::TowerManager(GameView& battle) : gameView(battle) {
    current = this;
    if (Master::GetTowerMasters().empty()) {
        Master::LoadTowerMasterDataset();
    }
    // Units are found by rays and overlaps only: pairs of units and enemies would only cost.
    Engine::Physics::IgnoreLayerCollision(Engine::Layers::Tower, Engine::Layers::Enemy);
    Engine::Physics::IgnoreLayerCollision(Engine::Layers::Tower, Engine::Layers::Tower);
    for (const glm::ivec2 address : battle.Terrain().foundations) {
        foundations.push_back({address, nullptr, {}, {}});
    }
    if (const StageView* stage = battle.Stage()) {
        for (const auto& view : stage->foundations) {
            // A view whose address matches no foundation is ignored, and a foundation without a
            // view keeps an empty reference, hence the view checks further on.
            if (Foundation* foundation = view ? FindFoundation(view->address) : nullptr) {
                foundation->view = view;
            }
        }
    }
    for (const auto& stock : battle.Context().availableTowers) {
        // emplace keeps the first entry if a kind is listed twice: quantities 2 and then 5 leave a
        // stock of 2.
        towerStocks.emplace(stock.towerKind, stock.quantity);
    }
    battle.State
        .Subscribe([this](GameState state) {
            for (auto& foundation : foundations) {
                if (foundation.view) {
                    foundation.view->OnPlayingStateChange(state == GameState::Wave);
                }
                if (foundation.unit && foundation.handle) {
                    foundation.unit->OnGameStateChange(state);
                }
            }
        })
        .AddTo(subscriptions);
    battle.Money
        .Subscribe([this](int money) {
            for (auto& foundation : foundations) {
                if (foundation.view) {
                    foundation.view->OnMoneyChange(money);
                }
            }
        })
        .AddTo(subscriptions);
    SelectedObjectID
        .Subscribe([this](int id) {
            for (auto& foundation : foundations) {
                if (foundation.unit && foundation.handle) {
                    foundation.unit->OnSelectionChange(id);
                }
            }
        })
        .AddTo(subscriptions);
}

TowerManager::~TowerManager() {
    if (current == this) {
        current = nullptr;
    }
}

TowerManager* TowerManager::Instance() {
    return current;
}

int TowerManager::SellPrice(int value) {
    // The product is rounded to float before the cast cuts it down. 125 gives 87.5 and so 87; 10
    // gives exactly 7.0, whereas the same product kept in double would be just under 7 and pay 6.
    const float price = static_cast<float>(value) * 0.7f;
    return static_cast<int>(price);
}

// Zero means either sold out or not listed; Build looks the kind up in the map to tell the two
// apart.
int TowerManager::Stock(TowerKind kind) const {
    auto found = towerStocks.find(kind);
    return found == towerStocks.end() ? 0 : found->second;
}

TowerManager::Foundation* TowerManager::FindFoundation(glm::ivec2 address) {
    auto found =
        std::find_if(foundations.begin(), foundations.end(),
                     [address](const Foundation& foundation) { return foundation.address == address; });
    return found == foundations.end() ? nullptr : &*found;
}

// Null for an address without a foundation as well as for an empty one.
IDeployableView* TowerManager::UnitAt(glm::ivec2 address) const {
    for (const auto& foundation : foundations) {
        if (foundation.address == address) {
            return foundation.handle ? foundation.unit : nullptr;
        }
    }
    return nullptr;
}

// An empty text means there is no problem. Only FixedPosition units can fail, because the four
// neighbours of the other case are never an empty list. No unit exists yet, so the base radius of
// the kind is used.
std::string TowerManager::NeedsTargetProblem(TowerKind kind, glm::ivec2 address) const {
    const TowerMaster* master = FightingMaster(kind);
    if (!master || !NeedsTarget(*master) ||
        !Candidates(gameView, *master, address, master->baseAttributes.radius).empty()) {
        return {};
    }
    return EnumToString(kind) + " at " + At(address) + " would have no tile in reach to aim at";
}

// All refusals come before the first change to coins or stock, so a refused request needs no
// undoing. A new check belongs above the payment.
CommandResult TowerManager::Build(TowerKind kind, glm::ivec2 address) {
    if (Over(gameView)) {
        return CommandResult::Refuse("the battle is over");
    }
    Foundation* foundation = FindFoundation(address);
    if (!foundation) {
        return CommandResult::Refuse("there is no foundation at " + At(address));
    }
    if (foundation->handle) {
        return CommandResult::Refuse("the foundation at " + At(address) + " already carries " +
                                     foundation->unit->master().name);
    }
    if (Master::IsBlockedTower(kind)) {
        Engine::Log::Warning("Temporary ignore tower: " + EnumToString(kind));
        return CommandResult::Refuse("Temporary ignore tower: " + EnumToString(kind));
    }
    const int stock = Stock(kind);
    if (towerStocks.count(kind) == 0) {
        return CommandResult::Refuse(EnumToString(kind) + " may not be built in this stage");
    }
    if (stock == 0) {
        return CommandResult::Refuse("no " + EnumToString(kind) + " left in stock");
    }
    const ITowerMaster& master = Master::GetITowerMaster(kind);
    if (gameView.Money.Value() < master.cost) {
        return CommandResult::Refuse(EnumToString(kind) + " costs " + std::to_string(master.cost) +
                                     " coins, " + std::to_string(gameView.Money.Value()) + " held");
    }
    if (std::string problem = NeedsTargetProblem(kind, address); !problem.empty()) {
        return CommandResult::Refuse(problem);
    }
    gameView.Money.SetValue(gameView.Money.Value() - master.cost);
    // Sent before the unit exists: a listener that looks at the foundation now still finds it
    // empty. Upgrade, in contrast, signals after the new unit stands.
    TowerCreated.OnNext();
    auto data = std::make_shared<DeployableData>(kind);
    // A stock of 3 becomes 2, while a negative one is left alone because it means unlimited. Zero
    // was refused above.
    if (stock > 0) {
        towerStocks[kind] = stock - 1;
    }
    CreateTower(master, *foundation, std::move(data));
    return CommandResult::Accept();
}

// Expects an empty slot and leaves payment and stock to the caller. The unit gets its data and
// search callbacks first, then buff and effects, then the current state, and is entered in the
// slot after that.
IDeployableView& TowerManager::CreateTower(const ITowerMaster& master, Foundation& foundation,
                                           std::shared_ptr<DeployableData> data) {
    IDeployableView& unit = TowerView::Create(master.kind, &gameView.gameObject());
    unit.SetData(std::move(data), gameView, foundation.address,
                 VectorExtensions::ToVector3InYPlaneScaled(foundation.address));
    // Both search callbacks hold a bare pointer to this manager, so they must not be called after
    // it is destroyed.
    unit.FindDeployablesAround = [this](glm::ivec2 at, float distance) {
        return FindDeployablesAround(at, distance);
    };
    unit.FindTilesAround = [this](glm::ivec2 at, float distance) { return FindTilesAround(at, distance); };
    // Units that are not a TowerView get no shared buff and no status effects, and stay out of
    // listTowers.
    if (auto* fighter = dynamic_cast<TowerView*>(&unit)) {
        // A new dancer replaces the buff of the units already listed. It is not in the list itself
        // yet, so the SetBuff call below hands it the same buff.
        if (const int index = TowerView::BuffIndexOf(master.kind); index > 0) {
            SetUpBuff(index, EnumToString(master.kind));
        }
        fighter->SetBuff(buffIndex, buffTowerName);
        if (const auto effects = gameView.Context().GetEffectStatusInMap()) {
            for (const TowerStatusEffectData* effect :
                 effects->EffectsOnTower(master.kind, master.appearance)) {
                fighter->Subscribe(*effect);
            }
        }
        listTowers.push_back(fighter);
    }
    // The subscriptions report later changes, so a unit built in mid-wave has to be told the
    // present state and selection here.
    unit.OnGameStateChange(gameView.State.Value());
    unit.OnSelectionChange(SelectedObjectID.Value());
    foundation.unit = &unit;
    foundation.handle = PooledRef<ReusableView>(unit.View());
    if (foundation.view) {
        // The callback keeps its own copy of the handle, so the slot's handle must be set before
        // this point. It is tested before the unit is touched, which makes the answer false once
        // the unit is gone.
        foundation.view->SetTower(unit.View(), [&unit, handle = foundation.handle](int money) {
            return handle && unit.CheckUpgradable(money);
        });
    }
    CheckNumberOfTowers();
    return unit;
}

// Takes the full cost of the new kind and leaves the stock unchanged; only kinds in the old unit's
// successor list are accepted.
CommandResult TowerManager::Upgrade(glm::ivec2 address, TowerKind kind) {
    if (Over(gameView)) {
        return CommandResult::Refuse("the battle is over");
    }
    Foundation* foundation = FindFoundation(address);
    if (!foundation || !foundation->handle) {
        return CommandResult::Refuse("no unit stands at " + At(address));
    }
    const ITowerMaster& old = foundation->unit->master();
    if (std::find(old.successors.begin(), old.successors.end(), kind) == old.successors.end()) {
        return CommandResult::Refuse(EnumToString(old.kind) + " cannot be upgraded into " +
                                     EnumToString(kind));
    }
    if (Master::IsBlockedTower(kind)) {
        Engine::Log::Warning("Temporary ignore tower: " + EnumToString(kind));
        return CommandResult::Refuse("Temporary ignore tower: " + EnumToString(kind));
    }
    const ITowerMaster& master = Master::GetITowerMaster(kind);
    if (gameView.Money.Value() < master.cost) {
        return CommandResult::Refuse(EnumToString(kind) + " costs " + std::to_string(master.cost) +
                                     " coins, " + std::to_string(gameView.Money.Value()) + " held");
    }
    if (std::string problem = NeedsTargetProblem(kind, address); !problem.empty()) {
        return CommandResult::Refuse(problem);
    }
    gameView.Money.SetValue(gameView.Money.Value() - master.cost);
    // Kill count, first kind and chosen target carry over to the new kind.
    std::shared_ptr<DeployableData> data = std::make_shared<DeployableData>(foundation->unit->towerData());
    // The data had to be copied before this call, since it belongs to the unit that is disposed
    // here. The slot must also be empty before CreateTower fills it.
    RemoveUnit(*foundation);
    CreateTower(master, *foundation, std::move(data));
    TowerUpgraded.OnNext();
    return CommandResult::Accept();
}

CommandResult TowerManager::Sell(glm::ivec2 address) {
    if (Over(gameView)) {
        return CommandResult::Refuse("the battle is over");
    }
    Foundation* foundation = FindFoundation(address);
    if (!foundation || !foundation->handle) {
        return CommandResult::Refuse("no unit stands at " + At(address));
    }
    IDeployableView& unit = *foundation->unit;
    const TowerKind original = unit.towerData().originalKind;
    // The piece returns to the stock of the kind first built, not of the kind it was upgraded
    // into. A negative stock is skipped: raising -1 to 0 would turn unlimited into sold out.
    if (auto stock = towerStocks.find(original); stock != towerStocks.end() && stock->second >= 0) {
        ++stock->second;
    }
    gameView.Money.SetValue(gameView.Money.Value() + SellPrice(unit.GetValue()));
    // Read while the unit still exists. The buff is recomputed after the removal, because
    // RecomputeBuff searches listTowers and would otherwise find the sold dancer again.
    const bool dancer = TowerView::BuffIndexOf(unit.master().kind) > 0;
    RemoveUnit(*foundation);
    if (dancer) {
        RecomputeBuff();
    }
    CheckNumberOfTowers();
    return CommandResult::Accept();
}

CommandResult TowerManager::SetTarget(glm::ivec2 address, glm::ivec2 target) {
    // The cast yields null for an empty tile and for a unit that does not fight, so both get the
    // same refusal.
    auto* unit = dynamic_cast<TowerView*>(UnitAt(address));
    if (!unit) {
        return CommandResult::Refuse("no fighting unit stands at " + At(address));
    }
    if (!unit->NeedsFixedTarget()) {
        return CommandResult::Refuse(unit->master().name + " chooses its own targets");
    }
    const auto candidates = TargetCandidates(*unit);
    if (std::find(candidates.begin(), candidates.end(), target) == candidates.end()) {
        return CommandResult::Refuse(At(target) + " is not a tile " + unit->master().name + " at " +
                                     At(address) + " can aim at");
    }
    unit->SetFixedTarget(target);
    return CommandResult::Accept();
}

// Uses the unit's current radius, whereas the check before building uses the base radius of the
// kind.
std::vector<glm::ivec2> TowerManager::TargetCandidates(const TowerView& unit) const {
    return Candidates(gameView, unit.towerMaster(), unit.Address(), unit.Attributes().radius);
}

// Empties the slot before disposing the view, so code reached from Dispose already sees a free
// foundation. If the handle was already unset, only the slot is cleared. The buff and the unit
// count are left to the callers.
void TowerManager::RemoveUnit(Foundation& foundation) {
    IDeployableView* unit = foundation.unit;
    foundation.unit = nullptr;
    const bool live = static_cast<bool>(foundation.handle);
    foundation.handle.Reset();
    if (!unit || !live) {
        return;
    }
    std::erase(listTowers, dynamic_cast<TowerView*>(unit));
    unit->View().Dispose();
}

// Walks from the newest unit back. With dancers of index 1 and then 2, selling the second brings
// index 1 back. An upgraded dancer counts as newly built, since CreateTower appends it to the
// list.
void TowerManager::RecomputeBuff() {
    for (auto it = listTowers.rbegin(); it != listTowers.rend(); ++it) {
        if (const int index = TowerView::BuffIndexOf((*it)->master().kind); index > 0) {
            SetUpBuff(index, EnumToString((*it)->master().kind));
            return;
        }
    }
    SetUpBuff(0, "");
    gameView.SetScaleObject(false);
}

// The values are also stored, so that CreateTower can give them to units built later.
void TowerManager::SetUpBuff(int index, const std::string& towerName) {
    buffIndex = index;
    buffTowerName = towerName;
    for (TowerView* unit : listTowers) {
        unit->SetBuff(index, towerName);
    }
}

// Measures in tiles, unlike FindTilesAround, and includes the unit standing on `address` itself
// when the distance is positive.
std::vector<IDeployableView*> TowerManager::FindDeployablesAround(glm::ivec2 address, float distance) const {
    std::vector<IDeployableView*> found;
    for (const auto& foundation : foundations) {
        if (foundation.handle &&
            glm::distance(glm::vec2(foundation.address), glm::vec2(address)) < distance) {
            found.push_back(foundation.unit);
        }
    }
    return found;
}

// A tile that appears twice in walkables is returned twice here, while Candidates filters repeats.
std::vector<glm::ivec2> TowerManager::FindTilesAround(glm::ivec2 address, float distance) const {
    std::vector<glm::ivec2> found;
    const glm::vec3 at = VectorExtensions::ToVector3InYPlaneScaled(address);
    for (const glm::ivec2 tile : gameView.Terrain().walkables) {
        if (glm::distance(VectorExtensions::ToVector3InYPlaneScaled(tile), at) < distance) {
            found.push_back(tile);
        }
    }
    return found;
}

void TowerManager::OnInterval() {
    for (auto& foundation : foundations) {
        if (foundation.unit && foundation.handle) {
            // The unit's interval action runs before its earnings are read. The coins are added
            // unit by unit, so the balance is read afresh for each payment.
            foundation.unit->IntervalAction();
            gameView.Money.SetValue(gameView.Money.Value() + foundation.unit->EarnMoney());
        }
    }
}

// Recounts from the slots instead of keeping a running total, and refreshes the hero flag in the
// same pass. It must run after a slot has been filled or emptied.
int TowerManager::CheckNumberOfTowers() {
    int count = 0;
    heroIsUsed = false;
    for (const auto& foundation : foundations) {
        if (foundation.unit && foundation.handle) {
            ++count;
            heroIsUsed = heroIsUsed || foundation.unit->master().hero;
        }
    }
    NumberOfTowers.SetValue(count);
    return count;
}

void TowerManager::Dispose() {
    if (disposed()) {
        return;
    }
    // Subscriptions end first, so no state, coin or selection change reaches the slots while they
    // are being emptied.
    subscriptions.Dispose();
    for (auto& foundation : foundations) {
        RemoveUnit(foundation);
    }
    listTowers.clear();
    if (current == this) {
        current = nullptr;
    }
    AbstractModel::Dispose();
}

}  // namespace Project
