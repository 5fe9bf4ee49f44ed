#pragma once

#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ITowerMaster.h"
#include "game/data/TowerKind.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/DictionaryCard.h"
#include "game/screens/menu/UpgradeNodeView.h"

namespace Project {

// The whole upgrade tree of a unit kind, root on top, one row per tier, and a panel about the
// selected node. Drawn above everything; closing it uncovers the screen that opened it.
class UpgradePathScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* kPath = "Prefabs/Screens/UpgradePath/UpgradePathScreenView";
    static constexpr int kTier = 10;

    // The node template, by path.
    std::string upgradeNodePrefab = "Prefabs/Screens/UpgradePath/UpgradeNodeView";
    std::vector<Engine::Ref<Engine::GameObject>> tierContainers;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<DictionaryCard> selectedTowerIcon;
    Engine::Ref<Engine::Text> selectedTowerName;
    Engine::Ref<Engine::Text> cost;
    Engine::Ref<Engine::Text> description;
    Engine::Ref<Engine::Text> counters;
    Engine::Ref<Engine::Button> backButton;
    UpgradeNodeView* selectedNode = nullptr;
    std::vector<UpgradeNodeView*> nodes;
    std::vector<const ITowerMaster*> towerMasters;

    static UpgradePathScreenView* Create();
    void SetContext(TowerKind towerKind);
    const ITowerMaster& GetRootMaster(const ITowerMaster& master) const;
    UpgradeNodeView& CreateNode(const ITowerMaster& master, int tier);
    void SetSelectedNode(UpgradeNodeView& node);

    void Awake() override;
    static void Bind(UpgradePathScreenView& self, Engine::FieldReader& fields);
};

}  // namespace Project
