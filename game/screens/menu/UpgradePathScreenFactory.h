/*
 * Entry point that opens the upgrade path screen for a given tower kind.
 */
#pragma once

#include "game/data/TowerKind.h"
#include "game/screens/menu/UpgradePathScreenView.h"

namespace Project {

class UpgradePathScreenFactory {
public:
    static UpgradePathScreenView* Instantiate(TowerKind towerKind);
};

}  // namespace Project
