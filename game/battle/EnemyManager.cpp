#include "game/battle/EnemyManager.h"

#include "game/data/GameEvents.h"
#include "game/enemies/EnemyStatusView.h"

#include "game/battle/GameView.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/PooledRef.h"

namespace Project {

namespace {
// One spawned enemy as the manager follows it: counted out exactly once, whichever comes first of
// its death, its arrival and its clean-up.
struct Tracked {
    bool counted = false;
    Engine::Disposable cleanUp;
    // Owned by the enemy's disposal event.
    std::weak_ptr<Orvane::Core::SimpleSubjectSubscription> disposal;
};
}  // namespace

EnemyManager::EnemyManager(GameView& battle, std::shared_ptr<const MapStatusEffectData> effects)
    : gameView(battle), mapEffects(std::move(effects)) {}

void EnemyManager::OnInterval(std::vector<WaveUnitData> units) {
    waveUnits.assign(std::make_move_iterator(units.begin()), std::make_move_iterator(units.end()));
    endingPhase = false;
}

void EnemyManager::OnStartWave() {
    EnemyCount.SetValue(0);
    waveTotalSeconds = waveClockStart;
}

void EnemyManager::Step(float seconds) {
    if (waveUnits.empty()) {
        return;
    }
    const WaveUnitData& unit = waveUnits.front();
    waveTotalSeconds += seconds;
    if (unit.isEndingPhase) {
        // Held back until the board is clear once; after that the phase follows its times.
        if (EnemyCount.Value() <= 0) {
            endingPhase = true;
        } else if (!endingPhase) {
            return;
        }
    }
    if (!(waveTotalSeconds > static_cast<double>(unit.start))) {
        return;
    }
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

    auto tracked = std::make_shared<Tracked>();
    auto countOut = [this, tracked] {
        if (tracked->counted) {
            return false;
        }
        tracked->counted = true;
        EnemyCount.SetValue(EnemyCount.Value() - 1);
        return true;
    };
    enemy.GoalCallback = [this, countOut, kind](int penalty) {
        if (countOut()) {
            ++arrived[kind];
            gameView.OnEnemyGoal(penalty);
        }
    };
    enemy.KilledCallback = [this, countOut](EnemyKind killed, int bounty) {
        if (countOut()) {
            gameView.OnEnemyKilled(killed, bounty);
        }
    };
    enemy.RebornCallback = [this](const RebornData& data) { Reborn(data); };
    tracked->cleanUp = CleanUp.Subscribe([handle = PooledRef<EnemyView>(enemy)] {
        if (EnemyView* live = handle.Get()) {
            live->Dispose();
        }
    });
    // Its life gauge, adopted by the battle's world interface.
    EnemyStatusView& status = EnemyStatusView::Create(&gameView.gameObject());
    status.SetEnemy(enemy);
    GameEvents::WorldUICreated().OnNext(&status.gameObject());
    // An enemy that goes without dying or arriving (a clean-up) still leaves the count.
    tracked->disposal = enemy.OnDispose().Subscribe([tracked, countOut] {
        countOut();
        tracked->cleanUp.Dispose();
        if (auto subscription = tracked->disposal.lock()) {
            subscription->Dispose();
        }
    });
}

void EnemyManager::Reborn(const RebornData& data) {
    for (int i = 0; i < data.number; ++i) {
        SpawnEnemy(data.kind, data.route);
    }
}

void EnemyManager::Dispose() {
    if (disposed()) {
        return;
    }
    CleanUp.OnNext();
    grid.Clear();
    waveUnits.clear();
    AbstractModel::Dispose();
}

}  // namespace Project
