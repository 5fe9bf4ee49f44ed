#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/data/GameState.h"

namespace Engine {
class GameObject;
}

namespace Project {

// Streams through which the battle's objects, screens and camera talk without holding one another.
// They live for the whole run and are shared by every battle, so each subscriber ends its own
// subscription when it goes.
class GameEvents {
public:
    // Follows the current battle's state; keeps the last battle's final state between battles.
    static Engine::ReactiveProperty<Project::GameState>& GameState();
    // A tap that ended on the board, as a grid address.
    static Engine::Subject<glm::ivec2>& TileSelected();
    // True when the target selector opens, false when it closes.
    static Engine::Subject<bool>& TargetUnderSelection();
    static Engine::ReactiveProperty<float>& ZoomLevel();
    // Texts for the status bar.
    static Engine::Subject<std::string>& Message();
    // Each enemy that reached the goal.
    static Engine::Subject<>& EnemyGoal();
    // Views that follow a board object (life gauges, damage numbers), for the world-UI screen.
    static Engine::Subject<Engine::GameObject*>& WorldUICreated();
};

}  // namespace Project
