#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/TapOnce.h"
#include "game/worldmap/WorldMapView.h"

namespace Project {

// The island map of the stages: opens the stage entrance of a tapped town.
class WorldMapScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/WorldMap/WorldMapScreenView";
    static constexpr int tier = 3;

    Engine::Ref<Engine::Button> stageListButton;
    Engine::Ref<WorldMapView> worldMap;

    static WorldMapScreenView& Create();
    void SetContext(bool backdoor, bool isUnlockAllStage, int unlockStage);
    void GoToStageList();

    void Awake() override;
    void OnDestroy() override;

    static void Bind(WorldMapScreenView& view, Engine::FieldReader& fields);

private:
    void OpenStage(int index);

    // The stage list button and the towns: one way out per visit.
    TapOnce leave;
};

}  // namespace Project
