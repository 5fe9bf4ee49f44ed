/*
 * Handles the display and the tap of one node in the upgrade path. Whoever builds the path
 * supplies the click callback and the arrow type, and marks nodes through Select; the node does
 * not select itself on a tap.
 */
#include "game/screens/menu/UpgradeNodeView.h"

#include "engine/scene/GameObject.h"

namespace Project {

// Replaces the earlier callback, so a tap runs only the latest one. The listener holds this node's
// address, so the node must outlive it.
void UpgradeNodeView::SetOnClickEvent(std::function<void(UpgradeNodeView&)> callback) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, callback = std::move(callback)] { callback(*this); });
}

void UpgradeNodeView::Select(bool isSelect) {
    if (selected) {
        selected->SetActive(isSelect);
    }
}

void UpgradeNodeView::SetPathArrow(UpgradePathType type) {
    // The table points at the members themselves, so no references are copied.
    const std::pair<Engine::Ref<Engine::GameObject>*, UpgradePathType> arrows[] = {
        {&pathArrow_1, UpgradePathType::ToOne},
        {&pathArrow_2_Small, UpgradePathType::ToTwo_SmallBranch},
        {&pathArrow_2_Big, UpgradePathType::ToTwo_BigBranch},
    };
    // Switches off the arrows that do not match: ToTwo_BigBranch leaves only the big one on, and a
    // type outside the table hides all three.
    for (const auto& [arrow, shows] : arrows) {
        if (*arrow) {
            (*arrow)->SetActive(shows == type);
        }
    }
}

void UpgradeNodeView::Bind(UpgradeNodeView& self, Engine::FieldReader& fields) {
    fields.Read("nameText", self.nameText);
    fields.Read("icon", self.icon);
    fields.Read("attributeIcons", self.attributeIcons);
    fields.Read("button", self.button);
    fields.Read("selected", self.selected);
    fields.Read("pathArrow_1", self.pathArrow_1);
    fields.Read("pathArrow_2_Small", self.pathArrow_2_Small);
    fields.Read("pathArrow_2_Big", self.pathArrow_2_Big);
}

}  // namespace Project
