#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/data/DeployableData.h"
#include "game/data/GameState.h"
#include "game/data/ITowerMaster.h"

namespace Engine {
class GameObject;
}

namespace Project {

class GameView;
class ReusableView;

// What the unit manager and the foundations know of any deployed unit or supporter.
class IDeployableView {
public:
    using DeployablesQuery = std::function<std::vector<IDeployableView*>(glm::ivec2 address, float distance)>;
    using TilesQuery = std::function<std::vector<glm::ivec2>(glm::ivec2 address, float distance)>;

    virtual ~IDeployableView() = default;

    virtual const ITowerMaster& master() const = 0;
    virtual DeployableData& towerData() const = 0;
    // The pooled view behind it: its object, its disposal and the event that announces it.
    virtual ReusableView& View() = 0;

    virtual void SetMaster(const ITowerMaster& record, Engine::GameObject* parent) = 0;
    virtual void SetData(std::shared_ptr<DeployableData> data, GameView& battle, glm::ivec2 address,
                         glm::vec3 position) = 0;
    virtual void OnGameStateChange(GameState state) = 0;
    virtual void OnSelectionChange(int instanceID) = 0;
    virtual void IntervalAction() = 0;
    virtual int GetValue() const = 0;
    virtual int EarnMoney() = 0;
    virtual bool CheckUpgradable(int money) const = 0;
    virtual glm::ivec2 Address() const = 0;

    // Set by the unit manager; until then they answer nothing.
    DeployablesQuery FindDeployablesAround = [](glm::ivec2, float) {
        return std::vector<IDeployableView*>();
    };
    TilesQuery FindTilesAround = [](glm::ivec2, float) { return std::vector<glm::ivec2>(); };
};

}  // namespace Project
