#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractModel.h"

namespace Project {

class GameView;
class UICoordinator;
class TutorlalScreenView;

// One of the two scripted introductions: "Tutorial1" shows the castle and the enemies' way in, then
// waits for a unit and the start; "Tutorial2" waits for the first wave won, then for an upgrade.
// Its message closes when the battle is won or lost and goes with the battle.
class TutorialManager : public Orvane::Core::AbstractModel {
public:
    TutorialManager(GameView& battle, UICoordinator& coordinator, const std::string& tutorialId);

    // The tutorial hands control to the battle.
    Engine::Subject<> TutorialEnd;
    // The message shown now, or null.
    TutorlalScreenView* Message() const;

    void Step1_1();
    void Step1_2();
    void Step1_3();
    void Step1_4();
    void Step1_5();
    void Step2_1();
    void Step2_2();

    void Dispose() override;

private:
    TutorlalScreenView& Show(const std::string& text);
    void CloseMessage();
    void MoveCamera(glm::ivec2 tile);

    GameView& gameView;
    UICoordinator& coordinator;
    Engine::Ref<TutorlalScreenView> message;
    // What the step in progress waits for; replaced by the next step.
    Engine::CompositeDisposable waits;
    Engine::Disposable ending;
};

}  // namespace Project
