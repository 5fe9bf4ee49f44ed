#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/Blueprint.h"
#include "game/data/GameResultData.h"
#include "game/data/MapStatusEffectData.h"
#include "game/data/MapStatusEffectDataset.h"
#include "game/data/StageCategory.h"
#include "game/data/TerrainTheme.h"
#include "game/data/TowerKind.h"
#include "game/data/TowerStockData.h"
#include "game/services/IAnalyticsManager.h"
#include "game/stages/IWaveData.h"
#include "game/stages/SkillData.h"
#include "game/stages/StageInfo.h"

namespace Project {

// Everything one battle needs. Contexts are shared and long-lived: the catalogue and the built-in
// lists own them, and screens and the battle change the same objects in place.
class GameContext {
public:
    using ContextList = std::vector<std::shared_ptr<GameContext>>;

    explicit GameContext(bool backdoor);

    std::string stageId;
    bool isTested = false;
    std::string tutorialId;
    int stageOrder = 0;
    StageCategory category = StageCategory::Exercise;
    std::string title;
    int life = 0;
    int money = 0;
    int moneyBonusHardMode = 0;
    int moneyBonusExtremeMode = 0;
    std::string terrainFile;
    TerrainTheme terrainTheme = TerrainTheme::Plain;
    std::optional<Blueprint> blueprint;
    // None: the battle generates the list at its start and stores it here.
    std::optional<WaveList> waves;
    std::shared_ptr<const StageInfo> stageInfo;
    std::vector<TowerStockData> availableTowers;
    std::vector<TowerKind> lockedTowers;
    std::vector<SkillData> skills;
    bool ads = false;
    bool tutorial = false;
    // 0 normal, 1 hard, 2 extreme, -1 the built-in stages.
    int difficulty = 0;
    glm::ivec2 address{0, 0};
    glm::vec2 cameraCenter{0, 0};
    glm::vec2 cameraRange{0, 0};
    glm::vec2 cameraFirstPosition{0, 0};
    std::function<void()> exitCallback;
    std::function<void()> nextCallback;
    std::function<void(const GameResultData&)> resultCallback;
    std::shared_ptr<IAnalyticsManager> analyticsManager;
    std::pair<int, int> cameraZoomValue{0, 0};
    bool IsEndlessMode = false;
    bool IsInfinityStage = false;
    bool IsStatisticTowerDamage = false;
    bool IsBackDoor = false;

    // The stage catalogue; loaded on first use, the same list object every time.
    static ContextList& GetList();
    static ContextList& List() { return GetList(); }
    // Rebuilds the catalogue from "Data/StageDataset".
    static void LoadStageDataset();
    static ContextList& exercises();
    static ContextList& experiments();

    // The island effects of every theme, loaded on first use and again while missing or empty.
    static std::shared_ptr<const MapStatusEffectDataset> MapStatusEffectData();
    static std::shared_ptr<const MapStatusEffectDataset> GetMapStatusEffectDatas();
    // Reads "Data/MapStatusEffect" afresh.
    static std::shared_ptr<const MapStatusEffectDataset> LoadMapStatusEffectDataset();
    // The entry of this stage's theme; logs and gives none when the theme has no entry.
    std::shared_ptr<const Project::MapStatusEffectData> GetEffectStatusInMap() const;

private:
    static ContextList& Catalogue();
};

}  // namespace Project
