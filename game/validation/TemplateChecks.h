#pragma once

#include "game/validation/ValidationReport.h"

namespace Project {

// Builds every shipped template ("Prefabs/...") in a headless scene and reports those that cannot
// be built, each with its fault. Needs no window: nothing touches the GPU until a frame is drawn.
void CheckTemplates(ValidationReport& report);
// Every component type a template may name, as the running game registers them.
void RegisterTemplateComponents();

}  // namespace Project
