/*
 * Builds a tower's upgrade tree on screen and keeps a detail panel in step with the selected node.
 * SetContext climbs from the requested kind to the root, CreateNode instantiates the tree
 * recursively from the master data, and a click on a node leads to SetSelectedNode, which
 * refreshes the panel. Awake has to fill towerMasters before SetContext runs: the climb searches
 * that list, and with it empty each kind would pass for its own root.
 */
#include "game/screens/menu/UpgradePathScreenView.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/menu/DictionaryCounters.h"

namespace Project {

UpgradePathScreenView* UpgradePathScreenView::Create() {
    return Orvane::Core::ScreenLoader::Load<UpgradePathScreenView>(kPath, kTier);
}

void UpgradePathScreenView::Awake() {
    towerMasters = Master::GetTowerMasters();
}

void UpgradePathScreenView::SetContext(TowerKind towerKind) {
    // The requested kind only picks the tree, so a kind from the middle of it still shows
    // everything from the root down.
    const ITowerMaster& root = GetRootMaster(Master::GetITowerMaster(towerKind));
    Engine::Log::Info("Upgrade path of " + EnumToString(root.kind));
    CreateNode(root, 0);
    UpgradeNodeView& rootNode = *nodes.back();
    SetSelectedNode(rootNode);
    // Replaces the arrow that CreateNode chose from the child count; the root gets the big branch
    // whatever that count is.
    rootNode.SetPathArrow(UpgradePathType::ToTwo_BigBranch);
    if (title) {
        title->text = root.name;
    }
    if (backButton) {
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener([this] { Dispose(); });
    }
}

// Looks for a master whose successors contain the current kind and steps to it, until there is
// none. If A upgrades to B and B to C, a start at C goes to B, then A, and returns A. When several
// masters lead to one kind, the first in towerMasters order is followed.
const ITowerMaster& UpgradePathScreenView::GetRootMaster(const ITowerMaster& master) const {
    const ITowerMaster* current = &master;
    // A tree has fewer levels than kinds; more steps than that means the data loops.
    for (size_t step = 0; step <= towerMasters.size(); ++step) {
        auto parent =
            std::find_if(towerMasters.begin(), towerMasters.end(), [current](const ITowerMaster* other) {
                return std::find(other->successors.begin(), other->successors.end(), current->kind) !=
                       other->successors.end();
            });
        if (parent == towerMasters.end()) {
            return *current;
        }
        current = *parent;
    }
    // Reached only when every pass found a parent. With 3 masters that takes 4 passes, while a
    // straight chain of those 3 returns by the third.
    throw Engine::Error("The upgrade path of " + EnumToString(master.kind) + " loops");
}

// Fills one node in its tier's row, then recurses into the successors one tier down, so the
// returned node already has its whole subtree. A kind reached by two routes gets a node for each.
UpgradeNodeView& UpgradePathScreenView::CreateNode(const ITowerMaster& master, int tier) {
    if (tierContainers.empty()) {
        throw Engine::Error(std::string(kPath) + " has no tier rows");
    }
    // Deeper trees than the screen has rows share its last row rather than index past it.
    const size_t row = std::min(static_cast<size_t>(tier), tierContainers.size() - 1);
    // With 4 rows, tier 5 is clamped to row 3 and logged, while tiers 0 to 3 keep their own row.
    if (row != static_cast<size_t>(tier)) {
        Engine::Log::Warning("Upgrade path: " + EnumToString(master.kind) + " is in tier " +
                             std::to_string(tier) + ", below the last row");
    }
    Engine::GameObject& object = Engine::Templates::Instantiate(upgradeNodePrefab, tierContainers[row].Get());
    auto* node = object.GetComponent<UpgradeNodeView>();
    if (!node) {
        throw Engine::Error(upgradeNodePrefab + " has no UpgradeNodeView");
    }
    node->kind = master.kind;
    node->nameText->text = master.name;
    node->description = master.description;
    node->cost = master.cost;
    const std::string name = EnumToString(master.kind);
    // Kept on the node because SetSelectedNode shows the same picture in the panel.
    node->picturePath = DictionaryCard::FirstExisting({"Images/Towers/New/" + name, "Images/Towers/" + name});
    node->icon->Show(node->picturePath, master.name, DictionaryCard::TowerFamilyColor(master.kind),
                     Engine::Color::white());
    node->Select(false);
    node->SetOnClickEvent([this](UpgradeNodeView& clicked) { SetSelectedNode(clicked); });
    // The attributes are read through TowerMaster, so a master of another type leaves the icons
    // unfilled.
    const auto* tower = dynamic_cast<const TowerMaster*>(&master);
    if (tower && node->attributeIcons) {
        node->attributeIcons->SetData(tower->baseAttributes);
    }
    object.SetActive(true);
    object.transform().SetLocalScale(glm::vec3(1.0f));
    for (TowerKind successor : master.successors) {
        node->children.push_back(&CreateNode(Master::GetITowerMaster(successor), tier + 1));
    }
    const size_t count = node->children.size();
    // With three or more successors no arrow is set here, and the node keeps the one it came with.
    if (count <= 2) {
        node->SetPathArrow(count == 0   ? UpgradePathType::None
                           : count == 1 ? UpgradePathType::ToOne
                                        : UpgradePathType::ToTwo_SmallBranch);
    }
    // Added after the children: a root with leaves B and C gives B, C, root. SetContext relies on
    // this when it takes the last entry as the root.
    nodes.push_back(node);
    return *node;
}

// The old node is deselected before the new one is selected, so clicking the node that is already
// selected leaves it highlighted.
void UpgradePathScreenView::SetSelectedNode(UpgradeNodeView& node) {
    if (selectedNode) {
        selectedNode->Select(false);
    }
    node.Select(true);
    selectedNode = &node;
    if (selectedTowerName) {
        selectedTowerName->text = node.nameText->text;
    }
    if (selectedTowerIcon) {
        selectedTowerIcon->Show(node.picturePath, node.nameText->text,
                                DictionaryCard::TowerFamilyColor(node.kind), Engine::Color::white());
    }
    if (cost) {
        cost->text = std::to_string(node.cost);
    }
    if (description) {
        description->text = node.description;
    }
    if (counters) {
        // Nodes carry no counter text, so it is worked out from the master of the node's kind.
        counters->text = DictionaryCounters::Counters(Master::GetITowerMaster(node.kind));
    }
}

void UpgradePathScreenView::Bind(UpgradePathScreenView& self, Engine::FieldReader& fields) {
    fields.Read("upgradeNodePrefab", self.upgradeNodePrefab);
    fields.Read("tierContainers", self.tierContainers);
    fields.Read("title", self.title);
    fields.Read("selectedTowerIcon", self.selectedTowerIcon);
    fields.Read("selectedTowerName", self.selectedTowerName);
    fields.Read("cost", self.cost);
    fields.Read("description", self.description);
    fields.Read("counters", self.counters);
    fields.Read("backButton", self.backButton);
}

}  // namespace Project
