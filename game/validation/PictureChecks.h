#pragma once

#include "game/data/ValidationReport.h"

namespace Project {

// Every picture that a screen or a record names must exist: enemy thumbnails for every enemy,
// unit pictures for every unit (under "Images/Towers/New/" or, as the screens fall back, under
// "Images/Towers/"), skill pictures for every skill, a thumbnail for every stage and exercise,
// and every picture a template names. Made by tools/capture; not part of ValidateAllAssets until
// those pictures exist.
void CheckNamedPictures(ValidationReport& report);

}  // namespace Project
