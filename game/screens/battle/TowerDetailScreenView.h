#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/TowerKind.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

class GameView;
class IDeployableView;
class DamageLedger;

// The detail panel of a placed unit: name, kills, the damage it dealt this wave and in all, one
// upgrade per successor kind (red and inert while the coins fall short), sell and, for units that
// aim at a chosen tile, the target button.
class TowerDetailScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/TowerDetailScreenView";
    static constexpr int tier = 5;

    static TowerDetailScreenView& Create();

    std::function<void()> CloseAction, SellAction, SelectTargetAction;
    std::function<void(TowerKind)> UpgradeAction;
    Engine::Ref<Engine::Text> nameText, killCountText, damageText, sellText;
    Engine::Ref<Engine::Button> closeButton, sellButton, upgradePathButton, selectTargetButton;
    Engine::Ref<Orvane::Core::CommonContainer> upgradeButtonContainer;

    void SetTower(GameView& gameView, IDeployableView& towerView, glm::ivec2 foundation, bool tutorial,
                  const DamageLedger* ledger);
    void Refresh();
    // Opens the unit kind's upgrade path; no action, no button.
    void SetUpgradePathAction(std::function<void()> action);
    glm::ivec2 Foundation() const { return foundationAddress; }

    void Awake() override;
    void Update() override;

    static void Bind(TowerDetailScreenView& self, Engine::FieldReader& fields);

private:
    void ShowFigures();

    std::function<void()> UpgradePathAction;

    GameView* gameView = nullptr;
    IDeployableView* towerView = nullptr;
    const DamageLedger* ledger = nullptr;
    glm::ivec2 foundationAddress{0};
};

}  // namespace Project
