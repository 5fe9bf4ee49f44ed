#pragma once

#include "game/data/ValidationReport.h"

namespace Project {

// Builds every shipped template ("Prefabs/...") in a headless scene and reports those that cannot
// be built, each with its fault. Needs no window: nothing touches the GPU until a frame is drawn.
// The caller registers the component types first (RegisterTemplateComponents).
void CheckTemplates(ValidationReport& report);

}  // namespace Project
