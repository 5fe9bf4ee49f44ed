#pragma once

#include <functional>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/data/ITowerMaster.h"
#include "game/data/TowerStockData.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

class GameView;

// The unit list of an empty foundation: each kind the stage allows with its cost and stock; a kind
// the coins do not cover is shown in red and cannot be picked until they do.
class TowerListScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/TowerListScreenView";
    static constexpr int tier = 5;

    static TowerListScreenView& Create();

    std::function<void()> CloseAction;
    std::function<void(const ITowerMaster&)> CreateAction;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Orvane::Core::CommonContainer> towerButtonContainer;

    void Show(GameView& gameView, const std::vector<TowerStockData>& entries,
              const std::vector<TowerKind>& locked, bool tutorial);
    // The kinds listed, in order, and whether each can be picked now.
    struct Entry {
        TowerKind kind;
        bool locked;
        Engine::Ref<Engine::Button> button;
    };
    const std::vector<Entry>& Entries() const { return entries; }

    static void Bind(TowerListScreenView& self, Engine::FieldReader& fields);

private:
    std::vector<Entry> entries;
};

}  // namespace Project
