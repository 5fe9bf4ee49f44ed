#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "game/data/GameState.h"

namespace Engine {
class GameObject;
}

namespace Project {

class EnemyGrid;

// What a unit needs of the battle it stands in; the battle implements it, so units never reach
// the battle through globals or its concrete class.
class ITowerHost {
public:
    virtual ~ITowerHost() = default;
    virtual Engine::ReactiveProperty<int>& Coins() = 0;
    virtual Engine::ReactiveProperty<GameState>& BattleState() = 0;
    // Live enemies by tile, so an empty reach costs no search.
    virtual EnemyGrid& EnemiesByTile() = 0;
    // Where pooled shots, blasts and effects live while in use.
    virtual Engine::GameObject& EffectParent() = 0;
    // Scenery that dances along with the dancers' music.
    virtual void SetScaleObject(bool on) = 0;
    // The dancer buff every unit on the board shares (0 switches it off).
    virtual void SetUpBuff(int buffIndex, const std::string& dancerKind) = 0;
    // A bomber's rolling tomato bomb: thrown from `from`, it lands on `tile` and waits there.
    virtual void ThrowTomatoBomb(glm::ivec2 tile, float strength, bool floating, glm::vec3 from) = 0;
};

}  // namespace Project
