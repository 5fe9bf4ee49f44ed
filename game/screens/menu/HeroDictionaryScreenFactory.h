/*
 * Offers callers a single call that opens the hero screen already filled.
 */
#pragma once

#include "game/screens/menu/HeroDictionaryScreenView.h"

namespace Project {

class HeroDictionaryScreenFactory {
public:
    static HeroDictionaryScreenView* Instantiate();
};

}  // namespace Project
