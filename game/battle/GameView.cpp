/*
 * Runs one battle from set-up to disposal. SetContext works out coins, seed, waves and terrain,
 * builds the board and the managers, then opens the first interval. Each interval queues the wave
 * at WaveIndex, StartWave releases it, and FixedUpdate steps the enemies. Kills and arrivals come
 * back through OnEnemyKilled and OnEnemyGoal, and CheckLeftEnemy decides whether EndWave may win
 * the battle or open the next interval. The managers exist only after SetContext, so whatever
 * reaches them has to wait for it.
 */
#include "game/battle/GameView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/Volume.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Tween.h"
#include "game/battle/BlueprintWaves.h"
#include "game/battle/GameFactory.h"
#include "game/battle/SkillView_TomatoBomb.h"
#include "game/data/EnumText.h"
#include "game/data/GameDefinitons.h"
#include "game/data/GameEvents.h"
#include "game/data/OutcomeRandom.h"
#include "game/enemies/EffectView.h"
#include "game/progress/DataManager.h"
#include "game/progress/DataRecorder.h"
#include "game/progress/DebugData.h"
#include "game/stages/Scaffold.h"
#include "game/stages/WaveGenerator.h"
#include "game/stages/WaveLayout.h"
#include "game/terrain/CameraView.h"
#include "game/terrain/StageView.h"
#include "game/terrain/TerrainReader.h"
#include "game/terrain/WalkableContainerView.h"

namespace Project {

namespace {
constexpr int lotsOfMoney = 1000000;
constexpr int endlessMoney = 2000;
constexpr int balanceLabPlenty = 999999;
constexpr int retryMoney = 1000;
constexpr int preparedDeathEffects = 5;

Engine::SoundManager& Sound() {
    return Engine::SoundManager::Instance();
}
}  // namespace

void GameView::Register() {
    Engine::ComponentRegistry::Register<GameView>("GameView", &GameView::Bind);
}

void GameView::Bind(GameView&, Engine::FieldReader&) {}

// The view returned is not a running battle yet: FixedUpdate does nothing until SetContext has set
// isSetUp.
GameView& GameView::Create(Engine::GameObject* parent) {
    Engine::GameObject& object = Engine::Templates::Instantiate(prefabPath, parent);
    auto* view = object.GetComponent<GameView>();
    if (!view) {
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error(std::string("Prefab ") + prefabPath + " has no GameView on its root");
    }
    return *view;
}

EnemyGrid& GameView::EnemiesByTile() {
    return enemyManager->Grid();
}

void GameView::SetUpBuff(int buffIndex, const std::string& dancerKind) {
    towerManager->SetUpBuff(buffIndex, dancerKind);
}

void GameView::ThrowTomatoBomb(glm::ivec2 tile, float strength, bool floating, glm::vec3 from) {
    auto* made =
        dynamic_cast<SkillView_TomatoBomb*>(&SkillView::Create(SkillKind::TomatoBomb, &EffectParent()));
    if (!made) {
        return;
    }
    SkillView_TomatoBomb& bomb = *made;
    bomb.SetStrength(strength);
    bomb.SetFloating(floating);
    bomb.SetAddress(tile);
    // The bomb is told the present state directly, since it can be thrown in the middle of a wave;
    // later changes reach it through the subscription.
    bomb.OnGameStageChange(State.Value());
    State
        .Subscribe([handle = Engine::Ref<SkillView_TomatoBomb>(&bomb)](GameState state) {
            if (handle && !handle->disposed()) {
                handle->OnGameStageChange(state);
            }
        })
        .AddTo(bomb);
    // The landing point is read before the bomb is moved to `from`; the other way round the jump
    // would end where it starts.
    const glm::vec3 landing = bomb.transform().position();
    bomb.transform().SetPosition(from);
    Engine::Tween::Jump(bomb.transform(), landing, 2.0f, 1, 0.3f);
}

GameView* GameView::Instance() {
    return instance.Get();
}

void GameView::SetContext(std::shared_ptr<GameContext> battleContext) {
    if (!battleContext) {
        throw Engine::Error("A battle needs a game context");
    }
    context = std::move(battleContext);
    // A view set up while another is still live takes over neither Instance nor the outcome
    // source; a disposed one gives way.
    if (!instance || instance->disposed()) {
        instance = this;
        // Outcome draws anywhere in the battle come from this battle's seeded generator.
        OutcomeRandom::SetSource([battle = Engine::Ref<GameView>(this)] {
            // The source can be asked after the battle is gone, so it falls back to the global
            // generator then.
            return battle && !battle->disposed() ? battle->OutcomeValue() : Engine::Random::value();
        });
    }
    // Every battle starts at normal speed, whatever the last one was left at.
    Engine::Time::timeScale = 1.0f;
    if (context->analyticsManager) {
        context->analyticsManager->LevelStart();
    }
    const DebugData& debug = DataManager<DebugData>::Data();
    Life.SetValue(context->life);
    Money.SetValue(debug.hasLotsOfMoney ? lotsOfMoney : StartMoney());

    // A drawn seed stays within 1 << 30 = 1073741824, so it also fits the int that SeededRandom is
    // given below.
    seed = outcomeSeed.value_or(static_cast<std::uint32_t>(Engine::Random::Range(0, 1 << 30)));
    // The stage's bonus waves are placed with the global generator: seeded here, a seed replays them.
    Engine::Random::InitState(seed);
    // The battle plays its own copy of the list; the shared context keeps its waves.
    if (debug.minimumStage) {
        waves = Scaffold::veryShortWaves();
    } else {
        if (!context->waves && context->stageInfo) {
            // Generated waves are kept in the context, so a Restart, which passes the same context
            // on, plays them again instead of generating new ones.
            context->waves =
                WaveGenerator::GetWaves(*context->stageInfo, context->difficulty, context->stageOrder);
        }
        if (context->waves) {
            waves = *context->waves;
        } else if (context->blueprint) {
            waves = BlueprintWaves::Make(*context->blueprint);
        } else {
            throw Engine::Error("Stage '" + context->title +
                                "' has no waves, stage data or blueprint to make them");
        }
    }
    totalWaves = WaveLayout::WaveCount(waves);
    growth.emplace(WaveGrowth::For(*context, waves.size()));
    // Wave layout starts from the same seed in every battle, while outcomes follow the battle's
    // own. With separate generators, one more outcome roll does not shift how later waves are laid
    // out.
    random = Engine::SeededRandom(1);
    outcomeRandom = Engine::SeededRandom(static_cast<int>(seed));
    fixedSteps = 0;

    terrainData = TerrainReader::ReadByFileName(context->terrainFile);
    if (terrainData.routes.empty()) {
        throw Engine::Error("Terrain '" + context->terrainFile + "' has no route from a start to an end");
    }
    BuildBoard();
    if (auto* volume = gameObject().GetComponentInChildren<Engine::Volume>(true)) {
        volume->SetProfile("Volume/Volume_Stage_" + EnumToString(context->terrainTheme));
    }
    // Death effects made now, so the first kills find them waiting in the pool.
    for (int i = 0; i < preparedDeathEffects; ++i) {
        EffectView::Create("Death", &gameObject(), glm::vec3(0.0f, 0.0f, -100.0f));
    }
    towerManager = std::make_unique<TowerManager>(*this);
    enemyManager = std::make_unique<EnemyManager>(*this, context->GetEffectStatusInMap());
    skillManager = std::make_unique<SkillManager>(*this, context->skills);
    // BuildBoard ties the board to the shared event, not to State, so without this link the board
    // would not hear this battle's state changes.
    State.Subscribe([](GameState state) { GameEvents::GameState().SetValue(state); }).AddTo(subscriptions);
    isSetUp = true;
    // Screens come after the managers, because Towers(), Enemies() and Skills() dereference them,
    // and before StartGame, so they are there when the first interval opens.
    if (makeScreens) {
        screens = makeScreens(*this);
    }
    StartGame();
}

void GameView::BuildBoard() {
    // Enemies meet only hitters and projectiles: the crowd keeps them apart and on the road, and
    // pairs with one another, the ground or walls would only cost.
    for (int layer : {Engine::Layers::Enemy, Engine::Layers::Ground, Engine::Layers::Wall}) {
        Engine::Physics::IgnoreLayerCollision(Engine::Layers::Enemy, layer);
    }
    StageView& stage = StageView::Create(context->terrainTheme, &gameObject());
    stageView = &stage;
    stage.SetData(terrainData, context->terrainTheme, context->tutorial);
    // Asked only after SetData, when the stage has its terrain; without a walkable surface the
    // battle is refused.
    if (!Engine::NavMeshSurface::IsBuilt()) {
        throw Engine::Error("Terrain '" + context->terrainFile + "' has no walkable surface");
    }
    CameraView& camera = CameraView::Create(&gameObject());
    cameraView = &camera;
    camera.SetData(terrainData, context->cameraZoomValue, context->cameraCenter, context->cameraRange,
                   context->cameraFirstPosition);
    // The handlers below hold Refs and test them, because these events are shared and may fire
    // when the board or camera is already gone.
    GameEvents::GameState()
        .Subscribe([board = stageView](GameState state) {
            if (board) {
                board->OnGameStateChanged(state);
            }
        })
        .AddTo(subscriptions);
    GameEvents::EnemyGoal()
        .Subscribe([board = stageView, rig = cameraView] {
            if (board) {
                board->OnEnemyGoal();
            }
            if (rig) {
                rig->OnEnemyGoal();
            }
        })
        .AddTo(subscriptions);
    GameEvents::TargetUnderSelection()
        .Subscribe([rig = cameraView](bool selecting) {
            if (rig) {
                rig->OnTargetUnderSelection(selecting);
            }
        })
        .AddTo(subscriptions);
}

// With 300 coins and a hard bonus of 50, difficulty 1 starts at 350 and difficulty 0 at 300.
// Endless mode ignores both amounts and starts at 2000.
int GameView::StartMoney() const {
    if (context->IsEndlessMode) {
        return endlessMoney;
    }
    switch (context->difficulty) {
        case 2:
            return context->money + context->moneyBonusExtremeMode;
        case 1:
            return context->money + context->moneyBonusHardMode;
        default:
            return context->money;
    }
}

void GameView::StartGame() {
    Interval();
}

void GameView::Interval() {
    State.SetValue(GameState::Interval);
    towerManager->OnInterval();
    const auto groups = WaveLayout::GroupsOfWave(waves, WaveIndex.Value());
    // The wave is queued now, not when it starts, because ShowRouteGuide reads its routes from
    // this queue.
    enemyManager->OnInterval(WaveLayout::LayOut(groups, terrainData.routes, random));
    ShowRouteGuide();
    Sound().PlayLocalMusic("Interval", false);
}

void GameView::ShowRouteGuide() {
    std::vector<std::vector<glm::ivec2>> routes;
    for (const WaveUnitData& unit : enemyManager->QueuedUnits()) {
        // Units sharing a route add it once: ten units on two routes give a guide of two entries.
        if (std::find(routes.begin(), routes.end(), unit.route) == routes.end()) {
            routes.push_back(unit.route);
        }
    }
    if (stageView) {
        stageView->ShowGuide(routes);
    }
}

void GameView::StartWave() {
    State.SetValue(GameState::Wave);
    if (stageView) {
        stageView->HideGuide();
    }
    if (context->IsInfinityStage) {
        Money.SetValue(balanceLabPlenty);
        Life.SetValue(balanceLabPlenty);
    }
    // The chooser's list has to be queued before OnStartWave; it goes through the same OnInterval
    // call that queued the regular wave.
    if (std::vector<WaveEnemyInfo>* chosen = enemyChooserList ? enemyChooserList() : nullptr) {
        SetNextWaveUnits(*chosen);
    }
    PlayMusic();
    enemyManager->OnStartWave();
}

WaveKind GameView::CurrentWaveKind() const {
    return growth ? growth->KindOf(WaveIndex.Value()) : WaveKind::Normal;
}

void GameView::FixedUpdate() {
    if (isSetUp) {
        // Counted in every state, not only during waves, so GameNow also moves on through
        // intervals.
        ++fixedSteps;
    }
    if (!isSetUp || State.Value() != GameState::Wave) {
        return;
    }
    enemyManager->Step(Engine::Time::fixedDeltaTime);
    // A wave with nothing (left) to spawn and nobody on the board ends even though no enemy died.
    if (State.Value() == GameState::Wave && enemyManager->QueueEmpty() &&
        enemyManager->EnemyCount.Value() <= 0) {
        CheckLeftEnemy();
    }
}

void GameView::EndWave() {
    // On an infinity stage the index stays put, so Interval lays out the same wave again.
    // Elsewhere it rises before the win test: with 10 waves, finishing the tenth takes it from 9
    // to 10 and wins.
    if (!context->IsInfinityStage) {
        WaveIndex.SetValue(WaveIndex.Value() + 1);
    }
    RecordBestEndlessLevel();
    Money.SetValue(Money.Value() + GameDefinitons::WaveReward(Money.Value()));
    if (WaveIndex.Value() == totalWaves) {
        OnWin();
    } else {
        // Standby lasts only for this notification, since Interval replaces it at once; work tied
        // to it has to happen in subscribers.
        State.SetValue(GameState::Standby);
        Interval();
    }
    Sound().PlayLocalSound("Coin");
}

void GameView::RecordBestEndlessLevel() const {
    if (WaveIndex.Value() >= DataRecorder::GetBestEndlessLevel()) {
        DataRecorder::SetBestEndlessLevel(WaveIndex.Value());
    }
}

// The lives test keeps an enemy that takes the last life from finishing the wave, so OnEnemyGoal
// can go on to the defeat. The state test makes a repeated call harmless once EndWave has left
// Wave.
void GameView::CheckLeftEnemy() {
    if (Life.Value() <= 0) {
        return;
    }
    if (State.Value() == GameState::Wave && enemyManager->QueueEmpty() &&
        enemyManager->EnemyCount.Value() == 0) {
        EndWave();
    }
}

void GameView::OnEnemyKilled(EnemyKind kind, int bounty) {
    // Bounty and record come before the check, which may end the last wave and hand enemyRecords
    // to the result callback; a kill added afterwards would be missing there.
    Money.SetValue(Money.Value() + GameDefinitons::KillReward(static_cast<float>(bounty)));
    enemyRecords.Add(kind);
    CheckLeftEnemy();
}

void GameView::OnEnemyGoal(int penalty) {
    ++arrivals;
    livesTaken += penalty;
    Life.SetValue(Life.Value() - penalty);
    GameEvents::EnemyGoal().OnNext();
    CheckLeftEnemy();
    // If the check above ended the wave, State has moved on and neither branch runs. With 1 life
    // and a penalty of 1, Life is 0, the check returns early, State is still Wave and the battle
    // is lost.
    if (State.Value() == GameState::Wave) {
        if (Life.Value() <= 0) {
            OnLose();
        } else {
            Sound().PlayLocalSound("LoseLife");
        }
    }
}

void GameView::OnWin() {
    State.SetValue(GameState::Win);
    SaveResult();
    if (context->analyticsManager) {
        context->analyticsManager->LevelComplete();
    }
    Sound().StopAllMusic();
    Sound().PlayLocalSound("Fanfare");
}

void GameView::OnLose() {
    // Leaving Wave stops the stepping in FixedUpdate and keeps further arrivals from declaring the
    // defeat again.
    State.SetValue(GameState::Lose);
    RecordBestEndlessLevel();
    if (context->analyticsManager) {
        context->analyticsManager->LevelFail();
    }
    Sound().StopAllMusic();
    Sound().PlayLocalSound("FailGame");
}

// Called on a win, so the result is marked true; OnLose reports nothing through resultCallback.
void GameView::SaveResult() {
    if (context->resultCallback) {
        GameResultData result;
        result.result = true;
        result.enemyRecords = enemyRecords;
        context->resultCallback(result);
    }
}

// Plays the lost wave again: losing leaves WaveIndex alone, so Interval lays out the same one.
// Coins are kept and topped up, 120 becoming 1120, while lives return to the context's starting
// value.
void GameView::Retry() {
    Life.SetValue(context->life);
    Money.SetValue(Money.Value() + retryMoney);
    Interval();
    PlayMusic();
}

void GameView::OnPauseGame() {
    if (!isPausedGame) {
        // The speed is remembered, not assumed to be 1: a battle paused at speed 2 goes back to 2.
        currentTimeScale = Engine::Time::timeScale;
        Engine::Time::timeScale = 0.0f;
        isPausedGame = true;
        Sound().PauseAll();
    } else {
        Engine::Time::timeScale = currentTimeScale;
        isPausedGame = false;
        Sound().ResumeAll();
    }
}

void GameView::Exit() {
    Dispose();
    if (context->exitCallback) {
        context->exitCallback();
    }
    // Time scale is global, so leaving a paused battle without this would keep the game at speed
    // 0.
    if (isPausedGame) {
        OnPauseGame();
    }
}

void GameView::Restart() {
    // Unpaused first, so that the new battle's own start at normal speed is what stays.
    if (isPausedGame) {
        OnPauseGame();
    }
    // The old battle goes first: SetContext takes over `instance` only from a disposed view, and
    // Dispose stops all tweens and sounds, which would include the new battle's.
    Dispose();
    GameFactory::Instantiate(context);
}

void GameView::GoToNext() {
    Dispose();
    if (context->nextCallback) {
        context->nextCallback();
    }
    Engine::Log::Info("Go to next!");
}

void GameView::PlayMusic() {
    // Drawn from the global generator, not outcomeRandom, so the choice of music does not shift
    // the outcome rolls.
    Sound().PlayLocalMusic(Engine::Random::Range(0, 2) == 0 ? "Main1" : "Main2", false);
}

void GameView::ShowEnemyOptionFunction() {
    // The flag serves screens that look later; the event serves those already listening.
    enemyOptionOffered = true;
    EnemyOptionRequested.OnNext();
}

void GameView::SetNextWaveUnits(std::vector<WaveEnemyInfo>& list) {
    if (list.empty()) {
        // The fallback goes into the caller's own list, so it is still there after the wave has
        // been queued.
        list.push_back({EnemyKind::Zenkel, 1, 0.75f, false});
    }
    const WaveGroupData group(list, -1);
    // LayOut gets a pointer to the group, which therefore has to stay alive during the call.
    enemyManager->OnInterval(WaveLayout::LayOut({&group}, terrainData.routes, random));
}

const ModeStatusMultiplier& GameView::GetStatusMultiplier() const {
    return GameDefinitons::GetModeStatusMultiplier(context ? context->difficulty : 0);
}

float GameView::GetEnemyGrowthPowerFollowWave_Health() const {
    // Before set-up there is no growth, and 1 leaves a multiplied value as it is.
    return growth ? growth->Health(WaveIndex.Value()) : 1.0f;
}

float GameView::GetEnemyGrowthPowerFollowWave_Speed() const {
    return growth ? growth->Speed(WaveIndex.Value()) : 1.0f;
}

Engine::GameObject& GameView::EffectParent() {
    return gameObject();
}

float GameView::OutcomeValue() {
    return static_cast<float>(outcomeRandom.NextDouble());
}

Engine::Clock::TimePoint GameView::GameNow() const {
    // Battle time comes from counted steps, not from a system clock: 150 steps of 0.02 seconds put
    // it 3 seconds after the clock's zero point.
    const auto seconds =
        std::chrono::duration<double>(static_cast<double>(fixedSteps) * Engine::Time::fixedDeltaTime);
    return Engine::Clock::TimePoint{} +
           std::chrono::duration_cast<Engine::Clock::TimePoint::duration>(seconds);
}

// Also runs on a battle whose SetContext threw halfway, which is why the screens and each manager
// are tested first. A second call returns at once.
void GameView::Dispose() {
    if (disposed()) {
        return;
    }
    if (screens) {
        screens->Dispose();
    }
    Engine::Tween::KillAll();
    Sound().StopAll();
    subscriptions.Dispose();
    // The enemies go back to the pool now, so they neither linger on the board nor count in the next battle.
    if (towerManager) {
        towerManager->Dispose();
    }
    if (enemyManager) {
        enemyManager->Dispose();
    }
    if (skillManager) {
        skillManager->Dispose();
    }
    // From here FixedUpdate neither counts steps nor touches the disposed managers, even if it is
    // called again.
    isSetUp = false;
    AbstractView::Dispose();
}

}  // namespace Project
