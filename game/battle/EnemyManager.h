#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/data/EnemyKind.h"
#include "game/data/MapStatusEffectData.h"
#include "game/enemies/EnemyGrid.h"
#include "game/enemies/RebornData.h"
#include "game/framework/AbstractModel.h"
#include "game/stages/WaveUnitData.h"

namespace Project {

class GameView;

// Turns the wave's spawn queue into enemies at their times and keeps the count of those alive.
// It keeps no list of enemies: units find their targets themselves.
class EnemyManager : public Orvane::Core::AbstractModel {
public:
    // Seconds on the wave clock when a wave starts: units with start 0 come two seconds in.
    static constexpr double waveClockStart = -2.0;

    EnemyManager(GameView& battle, std::shared_ptr<const MapStatusEffectData> mapEffects);

    // Enemies of the current wave not yet dead, arrived or cleaned up.
    Engine::ReactiveProperty<int> EnemyCount{0};
    // Publishing it disposes every enemy this manager spawned.
    Engine::Subject<> CleanUp;

    void OnInterval(std::vector<WaveUnitData> units);
    void OnStartWave();
    // One fixed step of the wave: at most one unit leaves the queue.
    void Step(float seconds);
    void SpawnEnemy(EnemyKind kind, const std::vector<glm::ivec2>& route);
    void Reborn(const RebornData& data);

    bool QueueEmpty() const { return waveUnits.empty(); }
    size_t QueuedCount() const { return waveUnits.size(); }
    const std::deque<WaveUnitData>& QueuedUnits() const { return waveUnits; }
    double WaveSeconds() const { return waveTotalSeconds; }
    int SpawnedCount() const { return spawned; }
    // Enemies of each kind that reached the goal in this battle.
    const std::map<EnemyKind, int>& ArrivedByKind() const { return arrived; }
    // Where the live enemies stand, for the units' searches.
    EnemyGrid& Grid() { return grid; }
    void Dispose() override;

private:
    GameView& gameView;
    std::shared_ptr<const MapStatusEffectData> mapEffects;
    std::deque<WaveUnitData> waveUnits;
    double waveTotalSeconds = waveClockStart;
    bool endingPhase = false;
    int spawned = 0;
    std::map<EnemyKind, int> arrived;
    EnemyGrid grid;
};

}  // namespace Project
