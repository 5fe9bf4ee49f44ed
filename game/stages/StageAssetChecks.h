#pragma once

#include "game/data/ValidationReport.h"

namespace Project {

// Checks the stage catalogue, the built-in stages, their terrains and their waves.
void CheckStageAssets(ValidationReport& report);

}  // namespace Project
