/*
 * Walks a new player through one of two scripts, chosen by the id given to the constructor. Steps
 * the player reads through chain by the message's next button; the later ones wait for battle or
 * screen events whose subscriptions sit in `waits`. At most one message is open, because Show
 * closes the previous one first. TutorialEnd tells the owner that the battle may start, and a won
 * or lost battle ends the waiting and removes the message.
 */
#include "game/screens/battle/TutorialManager.h"

#include "game/battle/GameView.h"
#include "game/data/VectorExtensions.h"
#include "game/screens/battle/TutorlalScreenView.h"
#include "game/screens/battle/UICoordinator.h"
#include "game/terrain/CameraView.h"

namespace Project {

TutorialManager::TutorialManager(GameView& battle, UICoordinator& ui, const std::string& tutorialId)
    : gameView(battle), coordinator(ui) {
    // Whatever step it is in, a finished battle takes the message away.
    ending = battle.State.Subscribe([this](GameState state) {
        // This subscription lives in `ending`, apart from `waits`, because steps clear `waits` and
        // would otherwise drop it.
        if (state == GameState::Win || state == GameState::Lose) {
            waits.Clear();
            CloseMessage();
        }
    });
    // Both first steps only show a message with a button, so TutorialEnd cannot fire during
    // construction and the owner can subscribe afterwards. Another id starts no step.
    if (tutorialId == "Tutorial1") {
        Step1_1();
    } else if (tutorialId == "Tutorial2") {
        Step2_1();
    }
}

TutorlalScreenView* TutorialManager::Message() const {
    // The message can close itself on its button, so a disposed panel counts as none even while
    // the reference still points at it.
    return message && !message->disposed() ? message.Get() : nullptr;
}

TutorlalScreenView& TutorialManager::Show(const std::string& text) {
    CloseMessage();
    TutorlalScreenView& panel = TutorlalScreenView::Create();
    panel.SetMessage(text);
    message = &panel;
    return panel;
}

void TutorialManager::CloseMessage() {
    if (TutorlalScreenView* shown = Message()) {
        shown->Dispose();
    }
    message = nullptr;
}

void TutorialManager::MoveCamera(glm::ivec2 tile) {
    if (CameraView* camera = gameView.Camera()) {
        camera->MoveTo(VectorExtensions::ToVector3InYPlaneScaled(tile));
    }
}

void TutorialManager::Step1_1() {
    Show("Welcome to Zenkel TD!").SetButtonAction([this] { Step1_2(); });
}

void TutorialManager::Step1_2() {
    // A terrain without an end tile leaves the camera where it is; the message is shown either
    // way.
    if (!gameView.Terrain().ends.empty()) {
        MoveCamera(gameView.Terrain().ends.front());
    }
    Show("The goal of this game is to save this castle from enemies.").SetButtonAction([this] { Step1_3(); });
}

void TutorialManager::Step1_3() {
    if (!gameView.Terrain().starts.empty()) {
        MoveCamera(gameView.Terrain().starts.front());
    }
    Show("Enemies come from here.").SetButtonAction([this] { Step1_4(); });
}

void TutorialManager::Step1_4() {
    if (CameraView* camera = gameView.Camera()) {
        camera->MoveToCenter();
    }
    Show("Let's start the game. Tap the circle to select a unit.");
    coordinator.ChangeActivityOfScreen(true);
    waits.Clear();
    // The flag is shared by pointer, so copies of the callback agree on it. Only the first panel
    // opened closes the message.
    auto opened = std::make_shared<bool>(false);
    coordinator.SubscreenOpened
        .Subscribe([this, opened] {
            if (!*opened) {
                *opened = true;
                CloseMessage();
            }
        })
        .AddTo(waits);
    // Step1_5 clears `waits`, and with it this subscription, from inside the callback. The flag is
    // set beforehand, so a second unit cannot start the step again.
    auto built = std::make_shared<bool>(false);
    gameView.Towers()
        .TowerCreated
        .Subscribe([this, built] {
            if (!*built) {
                *built = true;
                Step1_5();
            }
        })
        .AddTo(waits);
}

void TutorialManager::Step1_5() {
    waits.Clear();
    Show("Good! Tap the start button to start the wave.");
    TutorialEnd.OnNext();
    auto hide = [this](bool hidden) {
        if (TutorlalScreenView* shown = Message()) {
            shown->gameObject().SetActive(!hidden);
        }
    };
    // The two subscriptions below report only changes, so a panel that is already open has to be
    // accounted for first.
    hide(coordinator.SubScreenView() != nullptr);
    coordinator.SubscreenOpened.Subscribe([hide] { hide(true); }).AddTo(waits);
    coordinator.SubscreenClosed.Subscribe([hide] { hide(false); }).AddTo(waits);
    // The wave's start is the last thing this script waits for; clearing `waits` also ends the
    // hiding and showing.
    gameView.State
        .Subscribe([this](GameState state) {
            if (state == GameState::Wave) {
                CloseMessage();
                waits.Clear();
            }
        })
        .AddTo(waits);
}

void TutorialManager::Step2_1() {
    Show("This stage has two waves.\nPlay the first wave as you did in the first tutorial.")
        .SetButtonAction([this] {
            if (!gameView.Terrain().foundations.empty()) {
                MoveCamera(gameView.Terrain().foundations.front());
            }
            coordinator.ChangeActivityOfScreen(true);
            TutorialEnd.OnNext();
            waits.Clear();
            // The index becomes 1 once the first wave is over, which is when the upgrade advice
            // makes sense.
            gameView.WaveIndex
                .Subscribe([this](int wave) {
                    if (wave == 1) {
                        Step2_2();
                    }
                })
                .AddTo(waits);
        });
}

void TutorialManager::Step2_2() {
    // Drops the wave subscription that led here, so later index changes cannot show this message
    // again.
    waits.Clear();
    Show("Well done! To win the next wave, tap your unit and upgrade it.");
    gameView.Towers()
        .TowerUpgraded
        .Subscribe([this] {
            CloseMessage();
            waits.Clear();
        })
        .AddTo(waits);
}

void TutorialManager::Dispose() {
    if (disposed()) {
        return;
    }
    waits.Dispose();
    ending.Dispose();
    CloseMessage();
    AbstractModel::Dispose();
}

}  // namespace Project
