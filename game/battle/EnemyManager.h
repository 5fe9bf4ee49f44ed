#pragma once

#include <cstdint>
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
#include "game/framework/SimpleSubject.h"
#include "game/pool/PooledRef.h"
#include "game/stages/WaveUnitData.h"

namespace Project {

class EnemyView;
class GameView;

// Turns the wave's spawn queue into enemies at their times and keeps the count of those alive.
// It follows its enemies only to count them out and clean them up: units find their targets themselves.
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
    // Room to follow this many enemies at once, made while the battle loads.
    void Reserve(size_t enemies);
    void Dispose() override;

private:
    // One spawned enemy as the manager follows it: counted out exactly once, whichever comes first
    // of its death, its arrival and its clean-up. Slots are reused, so a spawn allocates nothing.
    struct Tracked {
        PooledRef<EnemyView> enemy;
        EnemyKind kind = EnemyKind::None;
        std::uint64_t spawnOrder = 0;
        std::uint32_t use = 0;
        bool live = false;
        bool counted = false;
        // Owned by the enemy's disposal event.
        std::weak_ptr<Orvane::Core::SimpleSubjectSubscription> disposal;
    };
    std::uint32_t Track(EnemyView& enemy, EnemyKind kind);
    // False when the slot's enemy was already counted out, or the slot serves another by now.
    bool CountOut(std::uint32_t slot, std::uint32_t use);
    void Release(std::uint32_t slot);
    void CleanUpAll();

    GameView& gameView;
    std::shared_ptr<const MapStatusEffectData> mapEffects;
    std::deque<WaveUnitData> waveUnits;
    double waveTotalSeconds = waveClockStart;
    bool endingPhase = false;
    int spawned = 0;
    std::map<EnemyKind, int> arrived;
    EnemyGrid grid;
    std::vector<Tracked> tracked;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t spawnCounter = 0;
    Engine::Disposable cleanUpSubscription;
};

}  // namespace Project
