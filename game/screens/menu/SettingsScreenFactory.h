/*
 * Declares the single call through which the settings screen is opened.
 */
#pragma once

#include "game/screens/menu/SettingsScreenView.h"

namespace Project {

class SettingsScreenFactory {
public:
    static SettingsScreenView* Instantiate(bool debugMode);
};

}  // namespace Project
