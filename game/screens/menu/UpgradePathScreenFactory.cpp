/*
 * Loads the upgrade path screen, fills it for one tower kind and updates the transitioner before
 * returning the view.
 */
#include "game/screens/menu/UpgradePathScreenFactory.h"

#include "game/framework/Transitioner.h"

namespace Project {

UpgradePathScreenView* UpgradePathScreenFactory::Instantiate(TowerKind towerKind) {
    UpgradePathScreenView* view = UpgradePathScreenView::Create();
    view->SetContext(towerKind);
    Orvane::Core::Transitioner::Update();
    return view;
}

}  // namespace Project
