/*
 * Enters the story's seven component types in the engine's registry, each under a name and with
 * the static Bind function that reads its fields. StoryDirector has no entry, as Play adds it in
 * code.
 */
#include "game/story/StoryComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/story/DramaFigure.h"
#include "game/story/DramaScreenView.h"
#include "game/story/DramaSkipScreenView.h"
#include "game/story/DramaView_Earth.h"
#include "game/story/DramaView_InsideOfUfo.h"
#include "game/story/SmoothSphere.h"
#include "game/story/UfoView.h"

namespace Project {

void RegisterStoryComponents() {
    using Engine::ComponentRegistry;
    // The names are written out as strings, so renaming a class does not change the name it is
    // registered under.
    ComponentRegistry::Register<DramaView_Earth>("DramaView_Earth", &DramaView_Earth::Bind);
    ComponentRegistry::Register<DramaView_InsideOfUfo>("DramaView_InsideOfUfo", &DramaView_InsideOfUfo::Bind);
    ComponentRegistry::Register<DramaScreenView>("DramaScreenView", &DramaScreenView::Bind);
    ComponentRegistry::Register<DramaSkipScreenView>("DramaSkipScreenView", &DramaSkipScreenView::Bind);
    ComponentRegistry::Register<UfoView>("UfoView", &UfoView::Bind);
    ComponentRegistry::Register<DramaFigure>("DramaFigure", &DramaFigure::Bind);
    ComponentRegistry::Register<SmoothSphere>("SmoothSphere", &SmoothSphere::Bind);
}

}  // namespace Project
