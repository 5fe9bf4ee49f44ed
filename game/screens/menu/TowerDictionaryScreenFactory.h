/*
 * Declares the single entry point that opens the unit dictionary.
 */
#pragma once

#include "game/screens/menu/TowerDictionaryScreenView.h"

namespace Project {

class TowerDictionaryScreenFactory {
public:
    static TowerDictionaryScreenView* Instantiate();
};

}  // namespace Project
