/*
 * Draws a stage's card from its terrain file and theme. Show looks for a captured image under the
 * path from PathOf and otherwise lets the stage number stand in, while the card behind is coloured
 * by theme in both cases.
 */
#include "game/screens/menu/StageThumbnail.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/data/EnumText.h"

namespace Project {

std::string StageThumbnail::PathOf(const GameContext& stage) {
    return "Images/Stage/Thumbnails/" + stage.terrainFile + "-" + EnumToString(stage.terrainTheme);
}

Engine::Color StageThumbnail::ThemeColor(TerrainTheme theme) {
    switch (theme) {
        case TerrainTheme::Plain:
            return Engine::Color(0.55f, 0.77f, 0.38f);
        case TerrainTheme::Water:
            return Engine::Color(0.35f, 0.7f, 0.88f);
        case TerrainTheme::Land:
            return Engine::Color(0.85f, 0.65f, 0.36f);
        case TerrainTheme::Ice:
            return Engine::Color(0.62f, 0.85f, 0.93f);
        case TerrainTheme::Jungle:
            return Engine::Color(0.24f, 0.6f, 0.35f);
    }
    // Reached only by a value outside the listed themes, which gets a neutral grey.
    return Engine::Color(0.8f, 0.8f, 0.8f);
}

void StageThumbnail::Show(Engine::RawImage& picture, Engine::UIImage& card, Engine::Text& number,
                          const GameContext& stage, int stageIndex, Engine::Color tint) {
    const std::string path = PathOf(stage);
    const bool captured = Engine::Resources::Exists(path, ".png");
    picture.gameObject().SetActive(captured);
    if (captured) {
        picture.texture = Engine::Texture::Load(path);
        picture.color = tint;
    }
    const Engine::Color theme = ThemeColor(stage.terrainTheme);
    // The tint darkens each channel but not the opacity: Plain's red of 0.55 under a tint of 0.4
    // becomes 0.22.
    card.color = Engine::Color(theme.r * tint.r, theme.g * tint.g, theme.b * tint.b, 1.0f);
    // Picture and number are exact opposites, so one of them is on after each call.
    number.gameObject().SetActive(!captured);
    // Indices count from 0 and labels from 1, so index 0 reads "1".
    number.text = std::to_string(stageIndex + 1);
}

}  // namespace Project
