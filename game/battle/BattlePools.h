#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "game/data/EnemyKind.h"
#include "game/stages/GameContext.h"
#include "game/stages/IWaveData.h"

namespace Project {

class GameView;

// Fills the pools a battle draws from while it loads, so its steps find the views ready: what its
// enemies wear and leave (gauges, numbers, coins, bodies, effects) sized from the biggest wave, and
// the shots of the units on sale sized from their stock and the board's foundations.
class BattlePools {
public:
    struct Plan {
        // Per pool key, how many views should wait in it.
        std::map<std::string, size_t> views;
        // Enemies of each kind one wave can hold, and so the rag-doll bodies they can leave.
        std::map<EnemyKind, size_t> enemies;
        // The most enemies one wave puts on the board, counting those its enemies split into.
        size_t peakEnemies = 0;
    };

    static Plan PlanFor(const WaveList& waves, const GameContext& context, size_t foundations);
    // Throws Engine::Error naming the template when one of the planned views cannot be built.
    static void Prewarm(GameView& battle);
};

}  // namespace Project
