/*
 * Declares the single entry point through which callers open an enemy's detail screen.
 */
#pragma once

#include "game/data/EnemyKind.h"
#include "game/screens/menu/EnemyDetailScreenView.h"

namespace Project {

class EnemyDetailScreenFactory {
public:
    static EnemyDetailScreenView* Instantiate(EnemyKind enemyKind);
};

}  // namespace Project
