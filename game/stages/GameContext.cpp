/*
 * Creates stage contexts and keeps the program-wide lists of them. The catalogue is read from the
 * stage dataset on the first GetList or on an explicit LoadStageDataset, while exercises and
 * experiments are built in code on first use. The lists hold shared, changeable contexts, so
 * whoever edits an entry changes it for all later users.
 */
#include "game/stages/GameContext.h"

#include "engine/core/Error.h"
#include "game/progress/TowerUnlocker.h"
#include "game/services/EmptyAnalyticsManager.h"
#include "game/stages/BuiltInStages.h"
#include "game/stages/StageJson.h"

namespace Project {

namespace {

constexpr const char* kStageDataset = "Data/StageDataset";

// Swaps the two components, so (3, 7) becomes (7, 3); the camera values below are stored the other
// way round from the dataset.
glm::vec2 Exchanged(const glm::vec2& v) {
    return {v.y, v.x};
}

}  // namespace

GameContext::GameContext(bool backdoor)
    : availableTowers(backdoor ? TowerUnlocker::GetAllTowersUnlocked()
                               : TowerUnlocker::GetAllTierOneTowers()),
      analyticsManager(std::make_shared<EmptyAnalyticsManager>()) {}

GameContext::ContextList& GameContext::Catalogue() {
    static ContextList list;
    return list;
}

// An empty catalogue counts as not loaded, so a dataset without stages is read again on each call.
GameContext::ContextList& GameContext::GetList() {
    if (Catalogue().empty()) {
        LoadStageDataset();
    }
    return Catalogue();
}

void GameContext::LoadStageDataset() {
    const auto dataset = StageJson::Load(kStageDataset);
    auto stages = dataset->find("stages");
    if (stages == dataset->end() || !stages->is_array()) {
        throw Engine::Error(std::string(kStageDataset) + ": stages must be a list");
    }
    // Everything is read before the old catalogue goes, so a faulty asset loses nothing.
    ContextList fresh;
    int position = 0;
    for (const auto& record : *stages) {
        // Names the dataset and the zero-based stage position for the reader's error messages.
        const std::string where = std::string(kStageDataset) + " stage " + std::to_string(position);
        auto info = std::make_shared<const StageInfo>(StageJson::ReadStageInfo(record, where));
        auto context = std::make_shared<GameContext>(false);
        context->stageId = info->stageId;
        context->isTested = info->isTested;
        context->category = info->category;
        context->title = info->title;
        context->terrainFile = info->terrainFile;
        context->terrainTheme = info->terrainTheme;
        context->address = info->address;
        context->life = info->life;
        context->money = info->money;
        context->moneyBonusHardMode = info->moneyBonusHardMode;
        context->moneyBonusExtremeMode = info->moneyBonusExtremeMode;
        // The order is the place in the file, not the stage id, so moving a record changes it.
        context->stageOrder = position;
        // The casts drop the fraction: 40.9 becomes 40.
        context->cameraZoomValue = {static_cast<int>(info->cameraZoomValue.x),
                                    static_cast<int>(info->cameraZoomValue.y)};
        context->cameraCenter = Exchanged(info->cameraCenter);
        context->cameraFirstPosition = Exchanged(info->cameraFirstPosition);
        context->cameraRange = Exchanged(info->cameraRange);
        // The move empties info, so it has to come after the last read from it.
        context->stageInfo = std::move(info);
        fresh.push_back(std::move(context));
        ++position;
    }
    ContextList& list = Catalogue();
    // The list is refilled in place, so references from GetList stay valid, but iterators into it
    // do not. Contexts still held elsewhere live on, though they are no longer catalogue entries.
    list.clear();
    list.insert(list.end(), fresh.begin(), fresh.end());
}

GameContext::ContextList& GameContext::exercises() {
    static ContextList list = BuiltInStages::CreateExercises();
    return list;
}

GameContext::ContextList& GameContext::experiments() {
    static ContextList list = BuiltInStages::CreateExperiments();
    return list;
}

std::shared_ptr<const MapStatusEffectDataset> GameContext::MapStatusEffectData() {
    return GetMapStatusEffectDatas();
}

std::shared_ptr<const MapStatusEffectDataset> GameContext::GetMapStatusEffectDatas() {
    return MapStatusEffectDataset::Shared();
}

std::shared_ptr<const MapStatusEffectDataset> GameContext::LoadMapStatusEffectDataset() {
    // Without the reset, Shared could hand back the dataset already in use.
    MapStatusEffectDataset::Reset();
    return MapStatusEffectDataset::Shared();
}

// Looks the effect up by the terrain theme at the time of the call, so a later theme change is
// taken into account.
std::shared_ptr<const Project::MapStatusEffectData> GameContext::GetEffectStatusInMap() const {
    return MapStatusEffectDataset::EffectStatusInMap(terrainTheme);
}

}  // namespace Project
