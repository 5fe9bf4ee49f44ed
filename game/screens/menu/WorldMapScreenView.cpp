/*
 * Shows the stage map and leads from it to the stage list or a stage entrance. SetContext works
 * out from the saved records which stages are open, places a town for each and adds the footer.
 * The stage list button and the towns share the leave guard. Both ways out create the next screen
 * first and then dispose this view, whose OnDestroy disposes the map.
 */
#include "game/screens/menu/WorldMapScreenView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/data/ScreenCategory.h"
#include "game/data/StageCategory.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataManager.h"
#include "game/progress/DataRecorder.h"
#include "game/progress/LocalData.h"
#include "game/progress/TowerUnlocker.h"
#include "game/screens/menu/FooterFactory.h"
#include "game/screens/menu/StageEntranceFactory.h"
#include "game/screens/menu/StageListScreenFactory.h"
#include "game/screens/menu/TapOnce.h"
#include "game/stages/ChallengeContextBuilder.h"
#include "game/stages/GameContext.h"
#include "game/stages/StageManager.h"

namespace Project {

void WorldMapScreenView::Bind(WorldMapScreenView& view, Engine::FieldReader& fields) {
    fields.Read("stageListButton", view.stageListButton);
}

WorldMapScreenView& WorldMapScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<WorldMapScreenView>(path, tier);
}

void WorldMapScreenView::Awake() {
    // The footer's stage button comes back here next time.
    DataManager<LocalData>::Data().player.stageListMode = false;
    DataManager<LocalData>::Save();
    leave = TapOnce({stageListButton.Get()});
    leave.Bind(*stageListButton, [this] { GoToStageList(); });
}

void WorldMapScreenView::OnDestroy() {
    // The map does not exist until SetContext has run.
    if (worldMap) {
        worldMap->Dispose();
    }
}

void WorldMapScreenView::GoToStageList() {
    StageListScreenFactory::Instantiate(false);
    Dispose();
}

void WorldMapScreenView::SetContext(bool backdoor, bool isUnlockAllStage, int unlockStage) {
    worldMap = Engine::Ref<WorldMapView>(WorldMapView::Create(nullptr));
    worldMap->SetBackdoor(backdoor);
    int furthest = 0;
    for (const auto& record : DataManager<LocalData>::Data().stageRecords) {
        furthest = std::max(furthest, StageManager::GetStageIndex(record.stageId));
    }
    // Normally one past the highest recorded stage index. With no records it is 1, which opens
    // index 0; a record at index 4 makes it 5, which opens indexes up to 4.
    const int frontier = backdoor ? unlockStage : furthest + 1;
    const auto& list = GameContext::List();
    // Used below as a boundary between stage indexes, which takes the Beginner and Intermediate
    // stages to have the lowest ones.
    const int mainCount = static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& stage) {
        return stage->category == StageCategory::Beginner || stage->category == StageCategory::Intermediate;
    }));
    glm::vec3 lastTown(0.0f);
    for (size_t i = 0; i < list.size(); ++i) {
        GameContext& stage = *list[i];
        // Set before the unlock check, so stages that get no town receive these values too.
        stage.availableTowers =
            backdoor ? TowerUnlocker::GetAllTowersUnlocked() : TowerUnlocker::GetAllTierOneTowers();
        stage.IsBackDoor = backdoor;
        const int stageIndex = StageManager::GetStageIndex(stage.stageId);
        const bool record0 = DataRecorder::GetResult(stage.stageId, 0);
        const bool record1 = DataRecorder::GetResult(stage.stageId, 1);
        const bool record2 = DataRecorder::GetResult(stage.stageId, 2);
        // The first stage has no predecessor, and the i > 0 test keeps i - 1 from wrapping around.
        const bool previousCleared = i > 0 && DataRecorder::GetResult(list[i - 1]->stageId, 0);
        // One condition is enough. With 20 main stages, a frontier of 20 opens the whole list;
        // below that, a stage at or past the frontier can still open through its own result 0 or
        // 1, or through result 0 of the stage before it in the list.
        const bool unlocked = frontier >= mainCount || stageIndex < frontier || record0 || previousCleared ||
                              (backdoor && isUnlockAllStage);
        if (!unlocked || stage.isTested) {
            continue;
        }
        const int index = static_cast<int>(i);
        // The callback captures the list position, not stageIndex, because OpenStage indexes the
        // list with it. lastTown ends up with the value for the last town placed and stays at the
        // origin when there is none.
        lastTown = worldMap->SetTown(
            index, stage.title, stage.address, record0, record1, record2, [this, index] { OpenStage(index); },
            stageIndex >= mainCount);
    }
    worldMap->SetRootCamera(lastTown);
    worldMap->DrawLine();
    FooterFactory::Instantiate(*this, ScreenCategory::Stage);
}

void WorldMapScreenView::OpenStage(int index) {
    // One town per visit: a second tap before the map is gone does nothing.
    if (disposed() || !leave.Take()) {
        return;
    }
    auto context = GameContext::List()[static_cast<size_t>(index)];
    ChallengeContextBuilder::Build(index, context);
    StageEntranceFactory::Instantiate(context);
    Dispose();
}

}  // namespace Project
