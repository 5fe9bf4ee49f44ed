#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/stages/GameContext.h"

namespace Project {

// A stage's picture: the captured board when the build has it, else a card in the stage's theme
// colour with its number, so no screen ever shows a missing picture.
class StageThumbnail {
public:
    static std::string PathOf(const GameContext& stage);
    static Engine::Color ThemeColor(TerrainTheme theme);
    static void Show(Engine::RawImage& picture, Engine::UIImage& card, Engine::Text& number,
                     const GameContext& stage, int stageIndex, Engine::Color tint);
};

}  // namespace Project
