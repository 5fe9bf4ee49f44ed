#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Ref.h"
#include "game/battle/CommandResult.h"
#include "game/data/TowerKind.h"
#include "game/framework/AbstractModel.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusableView.h"

namespace Project {

class FoundationView;
class GameView;
class IDeployableView;
class ITowerMaster;
class TowerView;
struct DeployableData;

// The battle's units: builds them on foundations within the stock and the coins, upgrades them into
// their successor kinds, sells them for 70 % of their value, aims those that need a chosen tile, pays
// the farms at each interval and keeps the dancer buff every unit shares. Every player request is
// checked first; a refused one says why and changes nothing.
class TowerManager : public Orvane::Core::AbstractModel {
public:
    struct Foundation {
        glm::ivec2 address{0};
        IDeployableView* unit = nullptr;
        PooledRef<ReusableView> handle;
        // The board's view of it: pointer, upgrade icon, and the obstacle while a unit stands.
        Engine::Ref<FoundationView> view;
    };

    explicit TowerManager(GameView& battle);
    ~TowerManager() override;
    // The unit manager of the current battle; null when there is none.
    static TowerManager* Instance();

    Engine::Subject<> TowerCreated;
    Engine::Subject<> TowerUpgraded;
    Engine::ReactiveProperty<int> NumberOfTowers{0};
    Engine::ReactiveProperty<int> SelectedObjectID{0};

    CommandResult Build(TowerKind kind, glm::ivec2 address);
    CommandResult Upgrade(glm::ivec2 address, TowerKind kind);
    CommandResult Sell(glm::ivec2 address);
    CommandResult SetTarget(glm::ivec2 address, glm::ivec2 target);

    // What a unit on this foundation could aim at: route tiles in reach for FixedPosition, the four
    // neighbours otherwise.
    std::vector<glm::ivec2> TargetCandidates(const TowerView& unit) const;
    // Units strictly closer than `distance` tiles to `address`.
    std::vector<IDeployableView*> FindDeployablesAround(glm::ivec2 address, float distance) const;
    // Route tiles whose world point lies strictly closer than `distance` world units to `address`'s.
    std::vector<glm::ivec2> FindTilesAround(glm::ivec2 address, float distance) const;
    void SetUpBuff(int index, const std::string& towerName);
    int BuffIndex() const { return buffIndex; }
    const std::string& BuffTowerName() const { return buffTowerName; }

    void OnInterval();
    int CheckNumberOfTowers();

    // A negative count is unlimited; a kind not listed may not be built.
    int Stock(TowerKind kind) const;
    const std::vector<Foundation>& Foundations() const { return foundations; }
    IDeployableView* UnitAt(glm::ivec2 address) const;
    // Fighting units in order of building.
    const std::vector<TowerView*>& ListTowers() const { return listTowers; }
    // Coins a sale pays for a unit of this value: 70 %, rounded down, in single precision.
    static int SellPrice(int value);

    void Dispose() override;

private:
    Foundation* FindFoundation(glm::ivec2 address);
    IDeployableView& CreateTower(const ITowerMaster& master, Foundation& foundation,
                                 std::shared_ptr<DeployableData> data);
    void RemoveUnit(Foundation& foundation);
    // The buff of the dancers still standing: the last built that gives one, or none.
    void RecomputeBuff();
    std::string NeedsTargetProblem(TowerKind kind, glm::ivec2 address) const;

    GameView& gameView;
    std::vector<Foundation> foundations;
    std::vector<TowerView*> listTowers;
    std::map<TowerKind, int> towerStocks;
    Engine::CompositeDisposable subscriptions;
    int buffIndex = 0;
    std::string buffTowerName;
    bool heroIsUsed = false;
};

}  // namespace Project
