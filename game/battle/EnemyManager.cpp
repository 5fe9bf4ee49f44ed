/*
 * Spawns a wave's enemies from a timed queue and tracks each in a reusable slot until it is gone.
 * OnInterval fills the queue, OnStartWave resets the clock and the count, and Step releases units
 * through SpawnEnemy, which Reborn uses as well. A slot number together with its use number
 * identifies one enemy, so a callback left from an earlier enemy cannot touch the slot's next one.
 * Death, arrival and disposal all go through CountOut, while only disposal frees the slot.
 */
#include "game/battle/EnemyManager.h"

#include "game/data/GameEvents.h"
#include "game/enemies/EnemyStatusView.h"

#include "game/battle/GameView.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/PooledRef.h"

#include <algorithm>
#include <utility>

namespace Project {

EnemyManager::EnemyManager(GameView& battle, std::shared_ptr<const MapStatusEffectData> effects)
    : gameView(battle),
      mapEffects(std::move(effects)),
      cleanUpSubscription(CleanUp.Subscribe([this] { CleanUpAll(); })) {}

void EnemyManager::Reserve(size_t enemies) {
    tracked.reserve(enemies);
    freeSlots.reserve(enemies);
}

void EnemyManager::OnInterval(std::vector<WaveUnitData> units) {
    // Replaces whatever was still queued; the units are moved, not copied.
    waveUnits.assign(std::make_move_iterator(units.begin()), std::make_move_iterator(units.end()));
    endingPhase = false;
}

void EnemyManager::OnStartWave() {
    EnemyCount.SetValue(0);
    waveTotalSeconds = waveClockStart;
}

void EnemyManager::Step(float seconds) {
    // With an empty queue the clock stands still.
    if (waveUnits.empty()) {
        return;
    }
    const WaveUnitData& unit = waveUnits.front();
    waveTotalSeconds += seconds;
    if (unit.isEndingPhase) {
        // Held back until the board is clear once; after that the phase follows its times.
        if (EnemyCount.Value() <= 0) {
            // The clock keeps running while the unit is held back, so one whose start has passed
            // by then comes in on the very step that finds the board clear.
            endingPhase = true;
        } else if (!endingPhase) {
            return;
        }
    }
    // Strictly later than the start: from -2 with steps of 0.5 seconds, a unit with start 0 waits
    // through the fourth step, at 0, and comes on the fifth.
    if (!(waveTotalSeconds > static_cast<double>(unit.start))) {
        return;
    }
    // Moved out and removed before spawning, so the spawn works on its own copy and not on the
    // queue.
    const WaveUnitData next = std::move(waveUnits.front());
    waveUnits.pop_front();
    SpawnEnemy(next.kind, next.route);
}

void EnemyManager::SpawnEnemy(EnemyKind kind, const std::vector<glm::ivec2>& route) {
    EnemyCount.SetValue(EnemyCount.Value() + 1);
    ++spawned;
    EnemyView& enemy = EnemyView::Create(kind, &gameView.gameObject(), gameView);
    grid.Add(enemy);
    if (mapEffects) {
        for (const EnemyStatusEffectData* effect : mapEffects->EffectsOnEnemy(kind)) {
            enemy.Subscribe(*effect);
        }
    }
    enemy.SetCourseData(route);

    // Callbacks hold the slot and its use, small enough to be kept inside the callback itself.
    const std::uint32_t slot = Track(enemy, kind);
    const std::uint32_t use = tracked[slot].use;
    enemy.GoalCallback = [this, slot, use](int penalty) {
        // Only the first event to count this enemy out has an effect, so one enemy cannot both
        // arrive and be killed in the battle's figures.
        if (CountOut(slot, use)) {
            ++arrived[tracked[slot].kind];
            gameView.OnEnemyGoal(penalty);
        }
    };
    enemy.KilledCallback = [this, slot, use](EnemyKind killed, int bounty) {
        if (CountOut(slot, use)) {
            gameView.OnEnemyKilled(killed, bounty);
        }
    };
    enemy.RebornCallback = [this](const RebornData& data) { Reborn(data); };
    // Its life gauge, adopted by the battle's world interface.
    EnemyStatusView& status = EnemyStatusView::Create(&gameView.gameObject());
    status.SetEnemy(enemy);
    GameEvents::WorldUICreated().OnNext(&status.gameObject());
    // An enemy that goes without dying or arriving (a clean-up) still leaves the count.
    tracked[slot].disposal = enemy.OnDispose().Subscribe([this, slot, use] {
        // Does nothing for an enemy that has already died or arrived; its slot is still released
        // below.
        CountOut(slot, use);
        if (tracked[slot].use == use) {
            Release(slot);
        }
    });
}

std::uint32_t EnemyManager::Track(EnemyView& enemy, EnemyKind kind) {
    std::uint32_t slot;
    if (freeSlots.empty()) {
        // Slots are passed on as indices because the vector may move its entries when it grows.
        slot = static_cast<std::uint32_t>(tracked.size());
        tracked.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    Tracked& entry = tracked[slot];
    entry.enemy = PooledRef<EnemyView>(enemy);
    entry.kind = kind;
    entry.spawnOrder = spawnCounter++;
    // Raised at each reuse, which makes the callbacks of the slot's former enemy fail in CountOut.
    ++entry.use;
    entry.live = true;
    entry.counted = false;
    return slot;
}

bool EnemyManager::CountOut(std::uint32_t slot, std::uint32_t use) {
    Tracked& entry = tracked[slot];
    if (entry.use != use || !entry.live || entry.counted) {
        return false;
    }
    // Marked before the count is published, so an observer that leads back here cannot count the
    // enemy twice.
    entry.counted = true;
    EnemyCount.SetValue(EnemyCount.Value() - 1);
    return true;
}

void EnemyManager::Release(std::uint32_t slot) {
    Tracked& entry = tracked[slot];
    entry.live = false;
    entry.enemy.Reset();
    if (auto subscription = entry.disposal.lock()) {
        subscription->Dispose();
    }
    entry.disposal.reset();
    // Comes last, so the slot is cleared before it can be handed out again.
    freeSlots.push_back(slot);
}

// Enemies go in the order they came, as they would back to the pool one by one.
void EnemyManager::CleanUpAll() {
    // The order is collected first because each disposal releases its slot while the clean-up is
    // still running.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    for (std::uint32_t slot = 0; slot < tracked.size(); ++slot) {
        if (tracked[slot].live) {
            order.emplace_back(tracked[slot].spawnOrder, slot);
        }
    }
    std::sort(order.begin(), order.end());
    for (const auto& [spawnOrder, slot] : order) {
        const Tracked& entry = tracked[slot];
        // A disposal earlier in this loop may have freed or reused the slot; the spawn number
        // shows whether it still holds the same enemy.
        if (entry.live && entry.spawnOrder == spawnOrder) {
            if (EnemyView* live = entry.enemy.Get()) {
                live->Dispose();
            }
        }
    }
}

void EnemyManager::Reborn(const RebornData& data) {
    // Each one is counted and tracked like an enemy from the queue; a number of 0 or less spawns
    // none.
    for (int i = 0; i < data.number; ++i) {
        SpawnEnemy(data.kind, data.route);
    }
}

void EnemyManager::Dispose() {
    if (disposed()) {
        return;
    }
    // Reaches CleanUpAll through the constructor's subscription, so the enemies are disposed
    // before the grid and the queue are emptied.
    CleanUp.OnNext();
    grid.Clear();
    waveUnits.clear();
    AbstractModel::Dispose();
}

}  // namespace Project
