/*
 * Declares a node of the upgrade path, which joins references read by Bind with plain data about
 * the kind and links to the nodes that follow.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/TowerKind.h"
#include "game/data/UpgradePathType.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/AttributeIcons.h"
#include "game/screens/menu/DictionaryCard.h"

namespace Project {

// One kind in the upgrade path: a card that selects itself, with the arrow to its successors.
class UpgradeNodeView : public Orvane::Core::AbstractView {
public:
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<DictionaryCard> icon;
    Engine::Ref<AttributeIcons> attributeIcons;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> selected;
    // SetPathArrow shows at most one of these three arrows at a time.
    Engine::Ref<Engine::GameObject> pathArrow_1;
    Engine::Ref<Engine::GameObject> pathArrow_2_Small;
    Engine::Ref<Engine::GameObject> pathArrow_2_Big;
    // From here to children, the values are not read by Bind; the code that builds the path has to
    // set them.
    TowerKind kind = TowerKind::Warrior;
    std::string description;
    int cost = 0;
    std::string picturePath;
    // Plain pointers: the node does not own its children, so they must stay alive as long as they
    // are followed.
    std::vector<UpgradeNodeView*> children;

    // The callback receives the tapped node, so one function can serve many nodes.
    void SetOnClickEvent(std::function<void(UpgradeNodeView&)> callback);
    void Select(bool isSelect);
    void SetPathArrow(UpgradePathType type);

    static void Bind(UpgradeNodeView& self, Engine::FieldReader& fields);
};

}  // namespace Project
