/*
 * Ties a battle to its screens: it creates them, feeds them the battle's values and turns taps and
 * keys into battle commands. At most one subscreen (unit list, unit detail, target selector or
 * supply) is registered at a time, through OnSubscreenCreated and OnSubscreenClose. Dialogs such
 * as pause and quit form a separate stack that Esc answers from the top. State changes drive the
 * rest: they close the subscreen and bring up the preview, the rewards or the result. Answers to
 * commands may come late, so callbacks that need the coordinator check a weak life token.
 */
#include "game/screens/battle/UICoordinator.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "game/battle/BattleCommandQueue.h"
#include "game/battle/BattleCommands.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"
#include "game/data/GameEvents.h"
#include "game/data/Master.h"
#include "game/data/VectorExtensions.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/battle/BalanceRecorderScreenView.h"
#include "game/screens/battle/DamageLedger.h"
#include "game/screens/battle/EnemyListScreenView.h"
#include "game/screens/battle/GameScreenView.h"
#include "game/screens/battle/LoseScreenView.h"
#include "game/screens/battle/StageStatusScreenView.h"
#include "game/screens/battle/SupplyScreenView.h"
#include "game/screens/battle/TargetSelectorScreenView.h"
#include "game/screens/battle/TowerDetailScreenView.h"
#include "game/screens/battle/TowerListScreenView.h"
#include "game/screens/battle/TutorialManager.h"
#include "game/screens/battle/WinScreenView.h"
#include "game/screens/battle/WorldUIScreenView.h"
#include "game/screens/common/PopupFactory.h"
#include "game/screens/common/PopupView.h"
#include "game/screens/common/ScreenModel.h"
#include "game/terrain/CameraView.h"
#include "game/towers/Foundation.h"
#include "game/towers/TowerView.h"

namespace Project {

namespace {
// Through the battle's command queue, as scripts and bots go, so a recording keeps the player's
// taps. A refused command changes nothing; the log says why, for players' reports.
void Send(const std::string& name, BattleCommands::Arguments arguments = {},
          std::function<void()> accepted = nullptr) {
    // The name and the callback are moved or copied into the answer handler, because the answer
    // may come after Send has returned.
    BattleCommandQueue::Send(name, std::move(arguments),
                             [name, accepted = std::move(accepted)](const CommandResult& result) {
                                 if (!result.accepted) {
                                     Engine::Log::Info(name + " refused: " + result.reason);
                                 } else if (accepted) {
                                     accepted();
                                 }
                             });
}

// Puts the address in front of further arguments: At({3, 5}, {"2", "4"}) gives "3", "5", "2", "4".
// Callers whose command starts with a kind insert that in front themselves.
std::vector<std::string> At(glm::ivec2 address, std::vector<std::string> more = {}) {
    more.insert(more.begin(), {std::to_string(address.x), std::to_string(address.y)});
    return more;
}

bool Over(GameState state) {
    return state == GameState::Win || state == GameState::Lose;
}
}  // namespace

UICoordinator* UICoordinator::Instance() {
    return instance;
}

UICoordinator::UICoordinator(GameView& battle) : gameView(battle) {
    instance = this;
    screenView = &GameScreenView::Create();
    // The pause button is hidden while the recorded best exercise level is 0. The pause key and
    // Esc are handled separately from it.
    if (DataRecorder::GetBestExerciseLevel() == 0 && screenView->pauseButton) {
        screenView->pauseButton->gameObject().SetActive(false);
    }
    worldUIScreenView = &WorldUIScreenView::Create();
    statusView = &StageStatusScreenView::Create();
    screenView->Dragged
        .Subscribe([this](const glm::vec2& delta) {
            // The camera gets the movement first, then the open panel is closed, since dragging
            // the board means leaving it.
            ScreenDragged.OnNext(delta);
            CloseSubScreen();
        })
        .AddTo(subscriptions);
    ledger = std::make_unique<DamageLedger>(battle);
    if (battle.Context().IsStatisticTowerDamage) {
        recorder = &BalanceRecorderScreenView::Create();
    }
    // SetGameView uses the battle screen and the status view directly, so both must exist by now.
    SetGameView();
    // Real time: a paused battle's game clock stands still.
    pauseWatch = Engine::Observable::Interval(0.0f, true).Subscribe([this] { MatchPauseDialog(); });
    const std::string& tutorialId = battle.Context().tutorialId;
    if (tutorialId == "Tutorial1" || tutorialId == "Tutorial2") {
        // The tutorial switches the battle screen on when it is time.
        ChangeActivityOfScreen(false);
        tutorial = std::make_shared<TutorialManager>(battle, *this, tutorialId);
        // With one of these tutorials the battle is started from here, when the script hands over.
        tutorial->TutorialEnd.Subscribe([this] { gameView.StartGame(); }).AddTo(subscriptions);
    }
}

UICoordinator::~UICoordinator() {
    // A newer coordinator may have taken the static pointer already; clearing it regardless would
    // lose that one.
    if (instance == this) {
        instance = nullptr;
    }
}

void UICoordinator::SetGameView() {
    GameScreenView& screen = *screenView;
    StageStatusScreenView& status = *statusView;
    status.SetTitle(gameView.Context().title);
    // `last` keeps the previous value inside the callback, so only a drop counts as damage: 10 to
    // 9 does, while 9 to 11 from a reward doesn't. It starts at the current value, so a first
    // delivery of that value is no drop either.
    gameView.Life
        .Subscribe([this, last = gameView.Life.Value()](int life) mutable {
            statusView->UpdateLife(life);
            if (life < last) {
                statusView->OnDamage();
            }
            last = life;
        })
        .AddTo(subscriptions);
    gameView.Money.Subscribe([this](int money) { statusView->UpdateMoney(money); }).AddTo(subscriptions);
    // Shows wave 0 until the first wave starts; from then on the display is the wave index plus
    // one.
    status.UpdateWave(0, gameView.TotalWaves(), WaveKind::Normal);
    gameView.State.Subscribe([this](GameState state) { OnGameStateChange(state); }).AddTo(subscriptions);

    screen.StartButtonTapped.Subscribe([] { Send("start-wave"); }).AddTo(subscriptions);
    screen.CloseButtonTapped.Subscribe([this] { ConfirmQuit(); }).AddTo(subscriptions);
    screen.PauseGameButtonTapped
        .Subscribe([this] {
            // A question over the pause dialog is answered first: P would leave it open over a running
            // battle.
            if (TopDialog() && TopDialog() != PauseDialog()) {
                return;
            }
            if (PopupView* pause = PauseDialog()) {
                // The battle resumes from the close callback, so the dialog is on its way out
                // before time runs again.
                pause->Close([] { Send("resume"); });
            } else if (!gameView.IsPaused()) {
                ShowPausePopUp();
            }
        })
        .AddTo(subscriptions);
    screen.TimeScaleButtonTapped
        .Subscribe([] {
            // Steps through 1 to maxSpeed and back to 1. With a maximum of 3, 1 gives 2, 2 gives
            // 3, and 3 gives 3 % 3 + 1 = 1.
            const int next = static_cast<int>(Engine::Time::timeScale) % BattleCommands::maxSpeed + 1;
            Send("speed", {std::to_string(next)});
        })
        .AddTo(subscriptions);
    screen.SpeedKeyPressed.Subscribe([](int speed) { Send("speed", {std::to_string(speed)}); })
        .AddTo(subscriptions);
    gameView.Towers()
        .NumberOfTowers.Subscribe([this](int) { ChangeVisibilityOfStartButton(); })
        .AddTo(subscriptions);
    GameEvents::TileSelected()
        .Subscribe([this](const glm::ivec2& address) { OnTileSelected(address); })
        .AddTo(subscriptions);
    screen.EscapePressed.Subscribe([this] { OnEscape(); }).AddTo(subscriptions);
    // Desktop pans move the camera as a drag would, without closing the open panel.
    screen.Panned.Subscribe([this](const glm::vec2& delta) { ScreenDragged.OnNext(delta); })
        .AddTo(subscriptions);
    SetUpSkills();
    gameView.EnemyOptionRequested.Subscribe([this] { OfferEnemyChooser(); }).AddTo(subscriptions);
    // A lab's waves come only from its chooser, so a restarted lab (a new battle of the same
    // context, which nobody offers it to) offers it too.
    if (gameView.EnemyOptionOffered() || gameView.Context().IsInfinityStage) {
        OfferEnemyChooser();
    }
    // The battle keeps this function and could call it after the coordinator is gone, so the token
    // is tested before any member is touched. Null means there is no chooser yet. Otherwise the
    // caller gets the chooser's own list, not a copy.
    gameView.enemyChooserList = [this,
                                 alive = std::weak_ptr<int>(lifeToken)]() -> std::vector<WaveEnemyInfo>* {
        return !alive.expired() && enemyChooser ? &enemyChooser->NextWaveEnemies() : nullptr;
    };
}

void UICoordinator::OfferEnemyChooser() {
    // An existing chooser is shown again instead of replaced, which keeps the enemies already set
    // up in it.
    statusView->ShowEnemyOption([this] {
        if (enemyChooser) {
            enemyChooser->DisplayView();
        } else {
            CreateEnemyListScreen();
        }
    });
}

EnemyListScreenView& UICoordinator::CreateEnemyListScreen() {
    EnemyListScreenView& chooser = EnemyListScreenView::Create();
    enemyChooser = &chooser;
    // The subject lives with the chooser, so the subscription goes with it.
    chooser.MoveCompleted().Subscribe([this, &chooser] { chooser.Show(gameView); });
    chooser.CloseAction = [this] {
        screenView->EnableStartButtonFromEnemyListScreenView(gameView.State.Value(),
                                                             gameView.Towers().NumberOfTowers.Value());
    };
    // The start button waited for it, and the next wave is now the chooser's.
    ChangeVisibilityOfStartButton();
    ShowNextWave();
    return chooser;
}

void UICoordinator::SetUpSkills() {
    for (const SkillData& skill : gameView.Context().skills) {
        AddSkillButton(skill.skillKind);
    }
    // Skills gained during the battle, for instance from the supply screen, get their button the
    // same way as those the stage starts with.
    gameView.Skills()
        .SkillAdded.Subscribe([this](SkillKind kind) { AddSkillButton(kind); })
        .AddTo(subscriptions);
}

void UICoordinator::AddSkillButton(SkillKind kind) {
    Engine::ReactiveProperty<int>* uses = gameView.Skills().Uses(kind);
    // A kind without a use counter gets no button, and a kind that already has one is not given a
    // second when it is added again.
    if (!uses || std::find(skillsShown.begin(), skillsShown.end(), kind) != skillsShown.end()) {
        return;
    }
    skillsShown.push_back(kind);
    screenView->SetSkillButton(kind, *uses, [this](SkillKind skill) { OnSkill(skill); });
    ChangeVisibilityOfStartButton();
}

void UICoordinator::OnSkill(SkillKind kind) {
    // The cart needs no tile, so it is sent at once; the other skills open the target selector
    // first.
    if (kind == SkillKind::TomatoCart) {
        Send("skill", {EnumToString(kind)});
        return;
    }
    // Each tap sends the kind followed by the tile, so tile (4, 2) gives the kind's name, "4",
    // "2". The selector is kept open and gets the use counter, so several uses can be placed in a
    // row until none is left.
    CreateTargetSelectorScreen(
        [kind](glm::ivec2 tile) {
            auto arguments = At(tile);
            arguments.insert(arguments.begin(), EnumToString(kind));
            Send("skill", arguments);
        },
        gameView.Skills().Candidates(), gameView.Skills().Uses(kind),
        kind == SkillKind::TomatoBomb ? "Tap a road tile for the bomb" : "Tap a road tile for the shower",
        false, true);
}

void UICoordinator::OnTileSelected(glm::ivec2 address) {
    // An open target selector listens to the same event. Without the last test, a tap meant as a
    // target could also open a unit panel and close the selector.
    if (Over(gameView.State.Value()) || gameView.IsPaused() || TopDialog() ||
        dynamic_cast<TargetSelectorScreenView*>(subScreen.Get())) {
        return;
    }
    const auto& foundations = gameView.Towers().Foundations();
    auto found = std::find_if(foundations.begin(), foundations.end(),
                              [address](const auto& foundation) { return foundation.address == address; });
    if (found == foundations.end()) {
        return;
    }
    // Both the unit and its handle must be present for the detail panel; otherwise the foundation
    // is treated as empty and offers the list.
    if (found->unit && found->handle) {
        CreateTowerDetailScreen(address, *found->unit);
    } else {
        CreateTowerListScreen(address);
    }
}

void UICoordinator::Select(glm::ivec2 address) {
    gameView.Towers().SelectedObjectID.SetValue(InstanceID(address));
    if (CameraView* camera = gameView.Camera()) {
        camera->OnSomethingSelected(VectorExtensions::ToVector3InYPlaneScaled(address));
    }
}

void UICoordinator::CreateTowerListScreen(glm::ivec2 address) {
    TowerListScreenView& list = TowerListScreenView::Create();
    // Registration comes before Select because it closes the previous panel, and that panel's
    // closing resets the selected id to 0. Selecting first would lose the new selection. On false
    // the list has already been disposed and must not be used.
    if (!OnSubscreenCreated(list)) {
        return;
    }
    Select(address);
    list.CreateAction = [address](const ITowerMaster& master) {
        auto arguments = At(address);
        arguments.insert(arguments.begin(), EnumToString(master.kind));
        Send("build", arguments);
    };
    const GameContext& context = gameView.Context();
    list.Show(gameView, context.availableTowers, context.lockedTowers, context.tutorial);
}

void UICoordinator::CreateTowerDetailScreen(glm::ivec2 address, IDeployableView& unit) {
    TowerDetailScreenView& detail = TowerDetailScreenView::Create();
    detail.SetTower(gameView, unit, address, gameView.Context().tutorial, ledger.get());
    if (!OnSubscreenCreated(detail)) {
        return;
    }
    Select(address);
    detail.SellAction = [address] { Send("sell", At(address)); };
    detail.UpgradeAction = [address](TowerKind kind) { Send("upgrade", At(address, {EnumToString(kind)})); };
    // Null for a unit that is not a TowerView; its target action then does nothing.
    auto* fighter = dynamic_cast<TowerView*>(&unit);
    detail.SelectTargetAction = [this, fighter, address] {
        if (!fighter) {
            return;
        }
        // Opening the selector closes this detail panel, since only one subscreen can be
        // registered. The unit's id is passed on so that it stays selected while the player aims.
        // The command carries the unit's address and then the target tile, and with no counter the
        // first valid tap ends the choice.
        CreateTargetSelectorScreen([address](glm::ivec2 tile) { Send("target", At(address, At(tile))); },
                                   gameView.Towers().TargetCandidates(*fighter), nullptr,
                                   "Tap the tile to aim at", false, false, InstanceID(address));
    };
    if (upgradePathOpener) {
        const TowerKind kind = unit.master().kind;
        detail.SetUpgradePathAction([this, kind] { OpenUpgradePath(kind); });
    }
    detail.Refresh();
}

// The path is shown over a stopped battle. If the battle is running, the pause command goes first
// and the view opens only when it is accepted. Nothing happens while a dialog is open or after the
// battle has ended.
void UICoordinator::OpenUpgradePath(TowerKind kind) {
    if (!upgradePathOpener || TopDialog() || Over(gameView.State.Value())) {
        return;
    }
    if (gameView.IsPaused()) {
        // Someone else stopped the battle, so closing the path must not set it running again.
        ShowUpgradePath(kind, false);
        return;
    }
    Send("pause", {}, [this, kind, alive = std::weak_ptr<int>(lifeToken)] {
        if (!alive.expired()) {
            ShowUpgradePath(kind, true);
        }
    });
}

void UICoordinator::ShowUpgradePath(TowerKind kind, bool resumeAfter) {
    Orvane::Core::AbstractView* path = upgradePathOpener(kind);
    if (!path) {
        // The opener may yield no view. A pause taken just for it is then undone, or the battle
        // would stand still with nothing on screen.
        if (resumeAfter) {
            Send("resume");
        }
        return;
    }
    PushDialog(*path, [path] { path->Dispose(); });
    if (resumeAfter) {
        // The resume hangs on the view's disposal, so it follows however the view is closed. While
        // the coordinator itself is being torn down, it is left out.
        viewWatches.push_back(path->OnDispose().Subscribe([this] {
            if (!disposing) {
                Send("resume");
            }
        }));
    }
}

void UICoordinator::CreateTargetSelectorScreen(std::function<void(glm::ivec2)> action,
                                               std::vector<glm::ivec2> candidates,
                                               Engine::ReactiveProperty<int>* quantity,
                                               const std::string& title, bool mandatory, bool locked,
                                               int selection) {
    TargetSelectorScreenView& selector = TargetSelectorScreenView::Create();
    if (!OnSubscreenCreated(selector, mandatory)) {
        return;
    }
    // Set after registration, for the same reason as in the unit panels: closing the previous one
    // resets the id to 0.
    gameView.Towers().SelectedObjectID.SetValue(selection);
    selector.SetContext(std::move(action), std::move(candidates), quantity, title, mandatory, locked);
}

void UICoordinator::ChangeActivityOfScreen(bool active) {
    if (screenView) {
        screenView->gameObject().SetActive(active);
    }
}

void UICoordinator::ChangeVisibilityOfStartButton() {
    if (!screenView) {
        return;
    }
    if (statusView) {
        // The next-wave preview gives way to an open panel and returns when it closes.
        statusView->HidePreview(subScreen.Get() != nullptr);
    }
    // In an infinity stage the start button also depends on the enemy list having been set up;
    // other stages pass true for that condition.
    screenView->ChangeVisibilityOfStartButton(
        gameView.State.Value(), gameView.Towers().NumberOfTowers.Value(), subScreen.Get() != nullptr,
        gameView.Context().tutorial, !gameView.Context().IsInfinityStage || gameView.CheckSetUpEnemyList());
}

// Runs for each state the battle reports. Whatever the new state is, the open panel is closed
// first, so a panel created in the switch below, such as the supply screen, is not caught by that
// close.
void UICoordinator::OnGameStateChange(GameState state) {
    ChangeVisibilityOfStartButton();
    CloseSubScreen();
    if (screenView) {
        screenView->Reset();
    }
    switch (state) {
        case GameState::Wave:
            if (recorder) {
                recorder->SetUpTable(gameView);
            }
            // An empty list clears the preview, since the wave it announced is now running.
            statusView->ShowNextWave({});
            // The index counts from zero, so index 0 is shown as wave 1.
            statusView->UpdateWave(gameView.WaveIndex.Value() + 1, gameView.TotalWaves(),
                                   gameView.CurrentWaveKind());
            break;
        case GameState::Interval:
            // The battle lays the wave out just after it enters the interval.
            previewUpdate = Engine::Observable::Timer(0.0f, true).Subscribe([this] { ShowNextWave(); });
            // The first interval comes before any wave, so there is nothing to reward. After the
            // first wave the index is 1, and the supply screen is created for wave 1.
            if (gameView.WaveIndex.Value() > 0) {
                statusView->Interval();
                CreateSupplyScreen(gameView.WaveIndex.Value());
            }
            break;
        case GameState::Win:
        case GameState::Lose:
            // Open dialogs go before the result appears, so neither the pause dialog nor a
            // question is left over it.
            CloseDialogs();
            ShowResult(state);
            break;
        default:
            break;
    }
}

void UICoordinator::ShowNextWave() {
    std::vector<StageStatusScreenView::PreviewEntry> entries;
    // In the lab the chooser's own list is the next wave, not the queue laid out for the interval.
    if (gameView.State.Value() != GameState::Interval || gameView.CheckSetUpEnemyList()) {
        statusView->ShowNextWave(entries);
        return;
    }
    // Maps a kind to its position in `entries`, so units are counted per kind while the entries
    // keep the order of first appearance. A queue of A, B, A gives A position 0 with count 2, and
    // B position 1 with count 1.
    std::map<EnemyKind, size_t> slot;
    for (const WaveUnitData& unit : gameView.Enemies().QueuedUnits()) {
        // try_emplace inserts only a new kind, and the size passed is exactly the position its
        // entry takes in the push_back below. The two must stay together.
        auto [found, fresh] = slot.try_emplace(unit.kind, entries.size());
        if (fresh) {
            // This relies on the order of the enum: BossZenkel and every kind after it count as
            // bosses, so a new ordinary enemy must be placed before it.
            entries.push_back({unit.kind, 0, unit.kind >= EnemyKind::BossZenkel});
        }
        ++entries[found->second].count;
    }
    // Bosses first, then the biggest crowds: what the player must plan for.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Equal counts compare as neither before the other, and the stable sort then keeps them in
        // queue order.
        return a.boss != b.boss ? a.boss : a.count > b.count;
    });
    statusView->ShowNextWave(entries);
}

void UICoordinator::ShowResult(GameState state) {
    statusView->gameObject().SetActive(false);
    // Only a win switches the battle screen off; after a loss it stays on behind the result.
    if (state == GameState::Win) {
        ChangeActivityOfScreen(false);
    }
    const GameContext& context = gameView.Context();
    if (resultScreen) {
        resultScreen->Dispose();
    }
    if (state == GameState::Win) {
        WinScreenView& win = WinScreenView::Create();
        // The exit and next buttons get an action only if the context has somewhere to go.
        // Restarting after a loss needs no such callback.
        if (context.exitCallback) {
            win.SetExitAction([] { Send("quit"); });
        }
        if (context.nextCallback) {
            win.SetNextAction([] { Send("next"); });
        }
        resultScreen = &win;
    } else {
        LoseScreenView& lose = LoseScreenView::Create();
        if (context.exitCallback) {
            lose.SetExitAction([] { Send("quit"); });
        }
        lose.SetRestartAction([] { Send("restart"); });
        resultScreen = &lose;
    }
}

// Makes a view the one open subscreen. On false the view has been disposed and the caller must
// drop it. `mandatory` protects the panel from being replaced by another, and `reopen`, if given,
// runs after the panel has closed.
bool UICoordinator::OnSubscreenCreated(Orvane::Core::AbstractView& view, bool mandatory,
                                       std::function<void()> reopen) {
    if (subScreen && subScreen.Get() != &view && subScreenMandatory) {
        // The player owes the open panel a choice; nothing else opens over it.
        view.Dispose();
        return false;
    }
    if (subScreen && subScreen.Get() != &view) {
        // Its close runs now and unregisters it, before the new panel is registered.
        subScreen->Dispose();
    }
    subScreen = &view;
    subScreenMandatory = mandatory;
    subScreenReopen = std::move(reopen);
    // The watch is what unregisters the panel, so it works however the panel closes: by its own
    // button, a drag or a replacement.
    viewWatches.push_back(view.OnDispose().Subscribe([this, &view] { OnSubscreenClose(view); }));
    ChangeVisibilityOfStartButton();
    // Sent after registration, so listeners that ask for the current subscreen already find the
    // new one.
    SubscreenOpened.OnNext();
    return true;
}

void UICoordinator::OnSubscreenClose(Orvane::Core::AbstractView& view) {
    // Only the registered panel may clear the registration; a late close of another view must not
    // unregister its successor.
    if (disposing || subScreen.Get() != &view) {
        return;
    }
    subScreen = nullptr;
    subScreenMandatory = false;
    gameView.Towers().SelectedObjectID.SetValue(0);
    // Taken out of the member first, because the reopened panel registers itself and writes this
    // member again. The member is then set to null, as a moved-from function has no certain
    // content.
    auto reopen = std::move(subScreenReopen);
    subScreenReopen = nullptr;
    SubscreenClosed.OnNext();
    ChangeVisibilityOfStartButton();
    // Runs last, so listeners see the close before the next opening. After a win or loss nothing
    // is reopened over the result.
    if (reopen && !Over(gameView.State.Value())) {
        reopen();
    }
}

void UICoordinator::CloseSubScreen() {
    if (subScreen) {
        subScreen->Dispose();
    }
}

SupplyScreenView* UICoordinator::Supply() const {
    return dynamic_cast<SupplyScreenView*>(subScreen.Get());
}

SupplyScreenView& UICoordinator::CreateSupplyScreen(int wave) {
    SupplyScreenView& supply = SupplyScreenView::Create();
    // These callbacks put the reward straight into the battle's coins, lives or skills. They run
    // when an offer is taken, whereas a tap only sends the command below.
    supply.SetContext(
        wave, [this](int coins) { gameView.Money.SetValue(gameView.Money.Value() + coins); },
        [this](int lives) { gameView.Life.SetValue(gameView.Life.Value() + lives); },
        [this](SkillData skill) { gameView.Skills().AddSkill(skill); });
    // A tap is the "supply" command, so a recording takes the same offer.
    supply.tapped = [](size_t index) { Send("supply", {std::to_string(index + 1)}); };
    // The command counts offers from 1, so the first offer, index 0, is sent as "1".
    OnSubscreenCreated(supply);
    return supply;
}

Orvane::Core::AbstractView* UICoordinator::TopDialog() {
    // Dialogs can close by themselves, so the stack is cleaned here, on reading. After a result
    // that is not null, dialogs.back() is a live dialog, which OnEscape relies on.
    std::erase_if(dialogs, [](const Dialog& dialog) { return !dialog.view || dialog.view->disposed(); });
    return dialogs.empty() ? nullptr : dialogs.back().view.Get();
}

PopupView* UICoordinator::PauseDialog() {
    return pauseDialog && !pauseDialog->disposed() ? pauseDialog.Get() : nullptr;
}

void UICoordinator::CloseDialogs() {
    // The stack is moved aside before the loop, because disposing a view can run handlers that
    // look at or change `dialogs`, which would upset the iteration.
    auto open = std::move(dialogs);
    dialogs.clear();
    for (Dialog& dialog : open) {
        if (dialog.view) {
            dialog.view->Dispose();
        }
    }
}

void UICoordinator::PushDialog(Orvane::Core::AbstractView& dialog, std::function<void()> escape) {
    // `escape` is how Esc answers this dialog, which lets each one choose between a plain close
    // and one with a follow-up.
    dialogs.push_back({Engine::Ref<Orvane::Core::AbstractView>(&dialog), std::move(escape)});
}

namespace {
// A battle's dialog: over the supply screen, and Esc is the coordinator's.
PopupView& OpenDialog(PopupContext& context, bool isBig) {
    auto model = std::static_pointer_cast<ScreenModel>(
        PopupFactory::Instantiate(context.SetTier(UICoordinator::dialogTier).SetEscapeByOwner(), isBig));
    return static_cast<PopupView&>(*model->view());
}
}  // namespace

namespace {
constexpr int stageNameSize = 60;

// What a paused player wants to know at a glance: where, how far, and what is left.
void AddPauseSummary(PopupContext& context, const GameView& battle) {
    context.SetText(
        TextData(battle.Context().title).SetAnchor(Engine::TextAnchor::MiddleCenter).SetSize(stageNameSize));
    // An infinity stage shows only its title: no wave count, lives or coins.
    if (battle.Context().IsInfinityStage) {
        return;
    }
    if (battle.TotalWaves() > 1) {
        const bool running = battle.State.Value() == GameState::Wave;
        // Capped because the index can reach the total after the last wave: with three waves,
        // index 1 gives 2, and index 3 gives min(4, 3) = 3. Between waves " next" is added, as in
        // "Wave 2 of 3 next".
        const int wave = std::min(battle.WaveIndex.Value() + 1, battle.TotalWaves());
        context.SetText(TextData("Wave " + std::to_string(wave) + " of " +
                                 std::to_string(battle.TotalWaves()) + (running ? "" : " next"))
                            .SetAnchor(Engine::TextAnchor::MiddleCenter));
    }
    context.SetText(TextData("Lives " + std::to_string(battle.Life.Value()) + "     Coins " +
                             std::to_string(battle.Money.Value()))
                        .SetAnchor(Engine::TextAnchor::MiddleCenter));
}
}  // namespace

void UICoordinator::ShowPausePopUp() {
    // Runs in two passes. The first only sends the pause; once that is accepted the method is
    // called again, finds the battle paused and builds the dialog.
    if (!gameView.IsPaused()) {
        // The dialog opens once the battle has stopped.
        Send("pause", {}, [this, alive = std::weak_ptr<int>(lifeToken)] {
            // A restart queued before it may have replaced this coordinator.
            if (!alive.expired() && !PauseDialog()) {
                ShowPausePopUp();
            }
        });
        return;
    }
    const auto resume = [] { Send("resume"); };
    PopupContext context;
    AddPauseSummary(context, gameView);
    context.SetTitle(pauseTitle)
        .SetCloseButton(resume)
        .SetButton(ButtonData([this] { ConfirmQuit(); }).SetTitle("Back to world"))
        .SetButton(ButtonData([] { Send("restart"); }).SetTitle("Restart game"));
    PopupView& pause = OpenDialog(context, true);
    pauseDialog = &pause;
    // The captured reference holds because OnEscape goes through TopDialog first, which drops
    // closed dialogs along with their escape action.
    PushDialog(pause, [&pause, resume] { pause.Close(resume); });
}

// A pause or resume from elsewhere (a script, a bot) shows or closes the pause dialog, so a stopped
// board always has something to press. The screen's own pauses and resumes are applied in the Update
// phase, ahead of the frame's timers that run this, and open or close their dialogs as they land.
void UICoordinator::MatchPauseDialog() {
    if (Over(gameView.State.Value())) {
        return;
    }
    if (gameView.IsPaused() && !TopDialog()) {
        ShowPausePopUp();
    } else if (!gameView.IsPaused() && PauseDialog() && TopDialog() == PauseDialog()) {
        // Closed without a callback: the battle is already running, so no resume is sent. A pause
        // dialog with a question over it is left alone until the question is gone.
        PauseDialog()->Close();
    }
}

void UICoordinator::ConfirmQuit() {
    if (gameView.Context().analyticsManager) {
        gameView.Context().analyticsManager->LevelQuit();
    }
    const auto no = [this] {
        // Asked from the pause dialog: back to it, not to a battle standing still without one.
        if (gameView.IsPaused() && !PauseDialog()) {
            ShowPausePopUp();
        }
    };
    PopupContext context;
    context.SetText(TextData(quitQuestion).SetAnchor(Engine::TextAnchor::MiddleCenter))
        .SetButton(ButtonData([] { Send("quit"); }).SetTitle("Yes"))
        .SetButton(ButtonData(no).SetTitle("No"));
    PopupView& confirm = OpenDialog(context, false);
    // Esc counts as "No", so it also leads back to the pause dialog if the battle is still paused.
    PushDialog(confirm, [&confirm, no] { confirm.Close(no); });
}

void UICoordinator::OnEscape() {
    if (TopDialog()) {
        // Copied out: closing the dialog may open another one.
        auto escape = dialogs.back().escape;
        escape();
        return;
    }
    // Esc works from the top down: a dialog first, then a panel that may be dismissed, then the
    // pause dialog. A mandatory panel is skipped, so Esc over it pauses the battle instead.
    if (subScreen && !subScreenMandatory) {
        CloseSubScreen();
        return;
    }
    if (!Over(gameView.State.Value()) && !gameView.IsPaused()) {
        ShowPausePopUp();
    }
}

void UICoordinator::OnRetry() {
    ChangeActivityOfScreen(true);
    CloseSubScreen();
}

void UICoordinator::Dispose() {
    if (disposed()) {
        return;
    }
    // The flag and the token come first, so closing views neither reopen panels nor send a resume,
    // and answers to commands still under way find the token expired.
    disposing = true;
    lifeToken.reset();
    // The battle can live on after this, so it must not keep a function that belongs to the
    // coordinator.
    gameView.enemyChooserList = nullptr;
    subscriptions.Dispose();
    if (tutorial) {
        tutorial->Dispose();
    }
    previewUpdate.Dispose();
    pauseWatch.Dispose();
    // The watches end before the views are disposed below, so their closing no longer reaches
    // OnSubscreenClose.
    for (auto& watch : viewWatches) {
        watch->Dispose();
    }
    viewWatches.clear();
    CloseDialogs();
    // The casts give the list one element type. Views never created or already gone come out as
    // null and are skipped.
    for (Orvane::Core::AbstractView* view :
         {subScreen.Get(), resultScreen.Get(), static_cast<Orvane::Core::AbstractView*>(recorder.Get()),
          static_cast<Orvane::Core::AbstractView*>(enemyChooser.Get()),
          static_cast<Orvane::Core::AbstractView*>(screenView.Get()),
          static_cast<Orvane::Core::AbstractView*>(statusView.Get()),
          static_cast<Orvane::Core::AbstractView*>(worldUIScreenView.Get())}) {
        if (view) {
            view->Dispose();
        }
    }
    if (instance == this) {
        instance = nullptr;
    }
    AbstractModel::Dispose();
}

}  // namespace Project
