#pragma once

#include "game/data/TowerKind.h"

namespace Project {

// How many units of a kind the player may deploy.
struct TowerStockData {
    TowerStockData(TowerKind kind, int count) : towerKind(kind), quantity(count) {}

    TowerKind towerKind;
    int quantity;
};

}  // namespace Project
