#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Ref.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/SkillManager.h"
#include "game/battle/TowerManager.h"
#include "game/battle/WaveGrowth.h"
#include "game/data/EnemyKind.h"
#include "game/data/GameState.h"
#include "game/data/KillCounts.h"
#include "game/enemies/IEnemyHost.h"
#include "game/framework/AbstractView.h"
#include "game/stages/GameContext.h"
#include "game/stages/IBattle.h"
#include "game/stages/IWaveData.h"
#include "game/stages/WaveEnemyInfo.h"
#include "game/terrain/TerrainData.h"
#include "game/towers/ITowerHost.h"

namespace Engine {
class FieldReader;
class GameObject;
}  // namespace Engine

namespace Project {

class CameraView;
class StageView;

// One battle: sets up board and managers from a context and runs Interval -> Wave -> Standby ->
// Interval ... -> Win or Lose, keeping lives, coins and the wave count. The wave itself (spawning,
// enemies) advances in the fixed step.
class GameView : public Orvane::Core::AbstractView, public IBattle, public IEnemyHost, public ITowerHost {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/GameView";

    static void Register();
    static void Bind(GameView& view, Engine::FieldReader& fields);
    static GameView& Create(Engine::GameObject* parent);
    // The current battle; null once it is gone.
    static GameView* Instance();
    // Makes the battle's screens at set-up; they are disposed with the battle. Unset, a battle has none.
    static inline std::function<std::shared_ptr<Orvane::Core::IModel>(GameView&)> makeScreens;

    Engine::ReactiveProperty<int> Life{0};
    Engine::ReactiveProperty<int> Money{0};
    // Waves finished; the wave being played is WaveIndex + 1.
    Engine::ReactiveProperty<int> WaveIndex{0};
    Engine::ReactiveProperty<GameState> State{GameState::Interval};

    // Throws Engine::Error (naming the fault) when the battle cannot be built from the context.
    void SetContext(std::shared_ptr<GameContext> context);
    void StartGame();
    void Interval();
    void StartWave();
    void EndWave();
    void OnEnemyKilled(EnemyKind kind, int bounty);
    void OnEnemyGoal(int penalty);
    void CheckLeftEnemy();
    void OnWin();
    void OnLose();
    void SaveResult();
    void Retry();
    void Restart();
    void Exit();
    void GoToNext();
    // Toggles pause: game speed 0 and sounds paused, or both back as they were.
    void OnPauseGame();
    bool IsPaused() const { return isPausedGame; }
    void PlayMusic();
    void ShowEnemyOptionFunction() override;
    bool EnemyOptionOffered() const { return enemyOptionOffered; }
    // Published when the lab's enemy chooser is offered after set-up.
    Engine::Subject<> EnemyOptionRequested;
    // The lab's enemy chooser, set by the battle's screens: the list the next wave is made of, or
    // null while there is no chooser.
    std::function<std::vector<WaveEnemyInfo>*()> enemyChooserList;
    bool CheckSetUpEnemyList() const { return enemyChooserList && enemyChooserList(); }
    // The next wave from a chosen list; an empty list gets one Zenkel first.
    void SetNextWaveUnits(std::vector<WaveEnemyInfo>& list);

    const ModeStatusMultiplier& GetStatusMultiplier() const override;
    float GetEnemyGrowthPowerFollowWave_Health() const override;
    float GetEnemyGrowthPowerFollowWave_Speed() const override;
    Engine::GameObject& EffectParent() override;
    float OutcomeValue() override;
    Engine::Clock::TimePoint GameNow() const override;
    // Fixed steps this battle has run since it was set up; the clock of its commands and replays.
    long long FixedSteps() const { return fixedSteps; }
    // Seed of every battle set up from now on: its outcome generator (dodges, offsets, attack rolls)
    // and the placement of the stage's bonus waves. None draws one per battle.
    static inline std::optional<std::uint32_t> outcomeSeed;
    std::uint32_t Seed() const { return seed; }

    const GameContext& Context() const { return *context; }
    std::shared_ptr<GameContext> SharedContext() const { return context; }
    const TerrainData& Terrain() const { return terrainData; }
    StageView* Stage() const { return stageView.Get(); }
    CameraView* Camera() const { return cameraView.Get(); }
    const WaveList& Waves() const { return waves; }
    int TotalWaves() const { return totalWaves; }
    WaveKind CurrentWaveKind() const;
    EnemyManager& Enemies() { return *enemyManager; }
    TowerManager& Towers() { return *towerManager; }
    SkillManager& Skills() { return *skillManager; }
    const TowerManager& Towers() const { return *towerManager; }
    // Scenery that answers the dancers' music sets this.
    std::function<void(bool)> OnScaleObject;
    void SetScaleObject(bool on) override {
        if (OnScaleObject) {
            OnScaleObject(on);
        }
    }
    Engine::ReactiveProperty<int>& Coins() override { return Money; }
    Engine::ReactiveProperty<GameState>& BattleState() override { return State; }
    EnemyGrid& EnemiesByTile() override;
    void SetUpBuff(int buffIndex, const std::string& dancerKind) override;
    void ThrowTomatoBomb(glm::ivec2 tile, float strength, bool floating, glm::vec3 from) override;
    const EnemyManager& Enemies() const { return *enemyManager; }
    const KillCounts& EnemyRecords() const { return enemyRecords; }
    // Enemies that reached the goal, and the lives they took.
    int Arrivals() const { return arrivals; }
    int LivesTaken() const { return livesTaken; }

    void FixedUpdate() override;
    void Dispose() override;

private:
    void BuildBoard();
    void ShowRouteGuide();
    int StartMoney() const;
    void RecordBestEndlessLevel() const;

    static inline Engine::Ref<GameView> instance;

    std::shared_ptr<GameContext> context;
    WaveList waves;
    TerrainData terrainData;
    Engine::Ref<StageView> stageView;
    Engine::Ref<CameraView> cameraView;
    std::unique_ptr<TowerManager> towerManager;
    std::unique_ptr<EnemyManager> enemyManager;
    std::unique_ptr<SkillManager> skillManager;
    std::shared_ptr<Orvane::Core::IModel> screens;
    std::optional<WaveGrowth> growth;
    Engine::SeededRandom random{1};
    Engine::SeededRandom outcomeRandom{1};
    long long fixedSteps = 0;
    std::uint32_t seed = 1;
    Engine::CompositeDisposable subscriptions;
    KillCounts enemyRecords;
    int totalWaves = 1;
    int arrivals = 0;
    int livesTaken = 0;
    float currentTimeScale = 1.0f;
    bool isPausedGame = false;
    bool enemyOptionOffered = false;
    bool isSetUp = false;
};

}  // namespace Project
