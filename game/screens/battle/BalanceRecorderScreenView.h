#pragma once

#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/framework/ui/CommonListElement.h"

namespace Project {

class GameView;
class TowerView;

// The balance test's table of the damage each unit has dealt in the current wave, kept in
// descending order while the wave runs.
class BalanceRecorderScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/BalanceRecorderScreenView";
    static constexpr int tier = 5;

    struct TowerRecorder {
        Engine::Ref<Orvane::Core::CommonListElement> towerItem;
        Engine::Ref<TowerView> towerView;
        float DealDamageInWave() const;
    };

    static BalanceRecorderScreenView& Create();
    // The nearest multiple of 1 / (10 n), halves to the even neighbour, as short decimal text.
    static std::string GetRoundFloatValue(float value, int numberOfDecimal);

    Engine::Ref<Engine::GameObject> statisticTable;
    Engine::Ref<Engine::Button> openTableButton, closeTableButton;
    Engine::Ref<Orvane::Core::CommonContainer> towerItemContainer;
    Engine::Ref<Engine::Text> totalDealDamage;

    void ShowStatisticTable(bool show);
    void SetUpTable(GameView& gameView);
    void ActiveStatisticTable();
    void SortItemInTable();
    const std::vector<TowerRecorder>& Rows() const { return towerItems; }

    void Awake() override;
    void Update() override;

    static void Bind(BalanceRecorderScreenView& self, Engine::FieldReader& fields);

private:
    std::vector<TowerRecorder> towerItems;
    GameView* gameView = nullptr;
};

}  // namespace Project
