#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "game/data/StageCategory.h"
#include "game/data/TerrainTheme.h"
#include "game/data/TowerBasicKind.h"
#include "game/stages/SkillData.h"
#include "game/stages/WaveManualCustomize.h"
#include "game/stages/WaveSetting.h"

namespace Project {

// One record of the stage data asset.
struct StageInfo {
    std::string title;
    std::string stageId;
    bool isTested = false;
    std::string tutorialId;
    StageCategory category = StageCategory::Exercise;
    int life = 10;
    int money = 500;
    int moneyBonusHardMode = 0;
    int moneyBonusExtremeMode = 0;
    std::string terrainFile;
    TerrainTheme terrainTheme = TerrainTheme::Plain;
    std::vector<TowerBasicKind> availableTowers;
    std::vector<SkillData> skills;
    bool ads = false;
    bool tutorial = false;
    glm::ivec2 address{0, 0};
    glm::vec2 cameraCenter{0, 0};
    glm::vec2 cameraFirstPosition{0, 0};
    glm::vec2 cameraRange{0, 0};
    glm::vec2 cameraZoomValue{0, 0};
    bool IsEndlessMode = false;
    bool IsBackDoor = false;
    // The hand-made list and the resource path it was loaded from; none when the stage has none.
    std::shared_ptr<const WaveManualCustomize> waveManualCustomize;
    std::string waveManualCustomizePath;
    WaveSetting waveSetting;
};

}  // namespace Project
