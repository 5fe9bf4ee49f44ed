/*
 * Answers the deployable interface for supporters with neutral results, so a subclass overrides
 * just what it needs, as the farm does with IntervalAction and EarnMoney. The record and the data
 * arrive separately, through SetMaster and SetData.
 */
#pragma once

#include <memory>

#include "game/data/SupporterMaster.h"
#include "game/pool/ReusableView.h"
#include "game/towers/IDeployableView.h"

namespace Project {

// A deployable that does not fight: worth nothing when sold, never upgradable by perks.
class SupporterView : public ReusableView, public IDeployableView {
public:
    // Dereferences without a test, so SetMaster must have run; towerData() needs SetData in the
    // same way.
    const ITowerMaster& master() const override { return *masterRecord; }
    DeployableData& towerData() const override { return *data; }
    ReusableView& View() override { return *this; }
    void SetMaster(const ITowerMaster& record, Engine::GameObject* parent) override;
    void SetData(std::shared_ptr<DeployableData> towerData, GameView& battle, glm::ivec2 address,
                 glm::vec3 position) override;
    void OnGameStateChange(GameState) override {}
    void OnSelectionChange(int) override {}
    void IntervalAction() override {}
    int GetValue() const override { return 0; }
    int EarnMoney() override { return 0; }
    bool CheckUpgradable(int) const override { return false; }
    glm::ivec2 Address() const override { return address; }

protected:
    const ITowerMaster* masterRecord = nullptr;
    const SupporterMaster* supporterMaster = nullptr;
    // Shared ownership keeps the data alive while this view holds it; the record and gameView are
    // plain pointers that must outlive their use here.
    std::shared_ptr<DeployableData> data;
    GameView* gameView = nullptr;
    glm::ivec2 address{0};
};

}  // namespace Project
