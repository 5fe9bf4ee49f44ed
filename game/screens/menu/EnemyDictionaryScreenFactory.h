/*
 * Declares the entry point for opening the enemy dictionary.
 */
#pragma once

#include "game/screens/menu/EnemyDictionaryScreenView.h"

namespace Project {

class EnemyDictionaryScreenFactory {
public:
    static EnemyDictionaryScreenView* Instantiate();
};

}  // namespace Project
