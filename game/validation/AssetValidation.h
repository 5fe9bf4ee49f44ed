#pragma once

#include "game/data/ValidationReport.h"

namespace Project {

// Runs every asset check of the game against the current resource root.
ValidationReport ValidateAllAssets();

}  // namespace Project
