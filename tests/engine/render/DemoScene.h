#pragma once

#include "engine/render/UIDrawList.h"

// A small lit scene for eyeballing the renderer: ground, coloured primitives with shadows, a
// particle fountain, a path line and a few interface quads. Builds into the current scene.
namespace DemoScene {
void Build();
void FillInterface(Engine::UIDrawList& list, int width, int height);
}  // namespace DemoScene
