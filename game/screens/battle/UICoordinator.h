#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Ref.h"
#include "game/data/GameState.h"
#include "game/data/SkillKind.h"
#include "game/data/TowerKind.h"
#include "game/framework/AbstractModel.h"
#include "game/framework/AbstractView.h"
#include "game/stages/SkillData.h"
#include "game/towers/Foundation.h"

namespace Project {

class GameView;
class GameScreenView;
class StageStatusScreenView;
class WorldUIScreenView;
class SupplyScreenView;
class PopupView;
class DamageLedger;
class IDeployableView;
class TutorialManager;
class BalanceRecorderScreenView;
class EnemyListScreenView;

// Owns a battle's screens and keeps one panel open at a time: opening a panel closes the last one,
// and a drag over the board or any change of the battle's state closes it. Buttons and keys go to
// the battle's commands. Dialogs (pause, confirmations) stack over everything; Esc closes the top
// dialog, else the open panel, else pauses.
class UICoordinator : public Orvane::Core::AbstractModel {
public:
    static constexpr const char* quitQuestion = "Do you really quit this stage?";
    static constexpr const char* pauseTitle = "Game Paused";
    // Dialogs stand over every other battle screen, the supply screen included.
    static constexpr int dialogTier = 11;
    // Builds the upgrade path screen of a unit kind; the menus install it, no battle depends on it.
    static inline std::function<Orvane::Core::AbstractView*(TowerKind)> upgradePathOpener;

    // The coordinator of the current battle; null between battles.
    static UICoordinator* Instance();
    explicit UICoordinator(GameView& battle);
    ~UICoordinator() override;

    Engine::Subject<> SubscreenOpened;
    Engine::Subject<> SubscreenClosed;
    Engine::Subject<glm::vec2> ScreenDragged;

    GameScreenView& Screen() const { return *screenView; }
    StageStatusScreenView& Status() const { return *statusView; }
    WorldUIScreenView& WorldUI() const { return *worldUIScreenView; }
    // The open panel, or null.
    Orvane::Core::AbstractView* SubScreenView() const { return subScreen.Get(); }
    // The dialog on top, or null.
    Orvane::Core::AbstractView* TopDialog();
    // The open pause dialog, or null.
    PopupView* PauseDialog();
    SupplyScreenView* Supply() const;

    void ChangeActivityOfScreen(bool active);
    void ChangeVisibilityOfStartButton();
    // Registers a newly opened panel. A mandatory panel (a target the player must pick) cannot be
    // displaced: another panel opened over it is closed at once and false is returned. `reopen`, if
    // given, runs after this panel has closed for any reason but its own choice, once it is
    // unregistered, so the panel it opens registers cleanly.
    bool OnSubscreenCreated(Orvane::Core::AbstractView& view, bool mandatory = false,
                            std::function<void()> reopen = nullptr);
    // Closes the open panel, if any.
    void CloseSubScreen();
    SupplyScreenView& CreateSupplyScreen(int wave);
    // A tap on the board: the unit list on an empty foundation, the detail panel on a unit.
    void OnTileSelected(glm::ivec2 address);
    void CreateTowerListScreen(glm::ivec2 address);
    void CreateTowerDetailScreen(glm::ivec2 address, IDeployableView& unit);
    // `selection` stays selected meanwhile: the unit that will aim, or no unit for a skill, so
    // only that unit's reach shows over the tiles.
    void CreateTargetSelectorScreen(std::function<void(glm::ivec2)> action,
                                    std::vector<glm::ivec2> candidates,
                                    Engine::ReactiveProperty<int>* quantity, const std::string& title,
                                    bool mandatory, bool locked, int selection = targetChoiceID);
    void OnSkill(SkillKind kind);
    // The upgrade path of a unit kind over the battle, which stands paused until it closes.
    void OpenUpgradePath(TowerKind kind);
    const DamageLedger& Damage() const { return *ledger; }
    // The tutorial of a guided battle, or null.
    TutorialManager* Tutorial() const { return tutorial.get(); }
    // The damage table of a balance-test battle, or null.
    BalanceRecorderScreenView* Recorder() const { return recorder.Get(); }
    // The enemy chooser of a balance-test battle, made on the first tap of the status bar's enemy
    // button; it is no panel and stays, hidden, when closed. Null until then.
    EnemyListScreenView* EnemyChooser() const { return enemyChooser.Get(); }
    EnemyListScreenView& CreateEnemyListScreen();

    void ShowPausePopUp();
    void ConfirmQuit();
    // Esc: the top dialog, else the open panel, else pause.
    void OnEscape();
    void OnRetry();

    void Dispose() override;

private:
    void MatchPauseDialog();
    void SetGameView();
    void OnGameStateChange(GameState state);
    void OnSubscreenClose(Orvane::Core::AbstractView& view);
    void ShowResult(GameState state);
    void SetUpSkills();
    // `escape` is what Esc does to it; it must close it.
    void PushDialog(Orvane::Core::AbstractView& dialog, std::function<void()> escape);
    void CloseDialogs();
    void ShowNextWave();
    void ShowUpgradePath(TowerKind kind, bool resumeAfter);

    static inline UICoordinator* instance = nullptr;

    GameView& gameView;
    Engine::Ref<GameScreenView> screenView;
    Engine::Ref<StageStatusScreenView> statusView;
    Engine::Ref<WorldUIScreenView> worldUIScreenView;
    Engine::Ref<Orvane::Core::AbstractView> subScreen;
    Engine::Ref<Orvane::Core::AbstractView> resultScreen;
    struct Dialog {
        Engine::Ref<Orvane::Core::AbstractView> view;
        std::function<void()> escape;
    };
    std::vector<Dialog> dialogs;
    Engine::Ref<PopupView> pauseDialog;
    bool subScreenMandatory = false;
    std::function<void()> subScreenReopen;
    void AddSkillButton(SkillKind kind);
    // Marks the foundation a panel opened on, once that panel is registered.
    void Select(glm::ivec2 address);

    std::vector<SkillKind> skillsShown;
    std::unique_ptr<DamageLedger> ledger;
    std::shared_ptr<TutorialManager> tutorial;
    Engine::Ref<BalanceRecorderScreenView> recorder;
    Engine::Ref<EnemyListScreenView> enemyChooser;
    void OfferEnemyChooser();
    std::vector<std::shared_ptr<Orvane::Core::IDisposable>> viewWatches;
    bool disposing = false;
    // Queued commands' answers come later; they act only while this lives.
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
    Engine::CompositeDisposable subscriptions;
    Engine::Disposable previewUpdate;
    Engine::Disposable pauseWatch;
};

}  // namespace Project
