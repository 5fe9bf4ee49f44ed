#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameState.h"
#include "game/data/SkillKind.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/framework/ui/GestureHandler.h"

namespace Project {

class SkillButton;

// The battle screen: start, quit, pause and speed buttons, the skill row, and the surface over the
// board that turns taps into tile picks, drags into camera moves and pinches and the wheel into zoom.
// Desktop keys arrive here too and leave as the same events the buttons publish.
class GameScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/GameScreenView";
    static constexpr int tier = 3;
    // The board's ground sensors, the only layer a tap is cast against.
    static constexpr int boardLayer = 9;
    static constexpr float tapRayLength = 100.0f;
    static constexpr float pinchStep = 0.001f;
    // Zoom per wheel notch: ten notches from the zoom-out to the zoom-in distance.
    static constexpr float wheelStepPerNotch = 0.1f;
    // Interface units per second the arrow keys move the camera.
    static constexpr float keyPanSpeed = 900.0f;

    static GameScreenView& Create();
    static GameScreenView* instance();

    Engine::Ref<Engine::Button> quitButton, startButton, leaveGameButton, timeScaleButton, pauseButton;
    Engine::Ref<Orvane::Core::CommonContainer> skillButtonContainer;
    Engine::Ref<Engine::Text> timeScaleText;
    Engine::Ref<Orvane::Core::GestureHandler> screenGestureHandler;

    Engine::Subject<glm::vec2> Dragged;
    Engine::Subject<> StartButtonTapped, CloseButtonTapped, LeaveGameButtonTapped, PauseGameButtonTapped;
    Engine::Subject<> TimeScaleButtonTapped;
    // Desktop: a speed key (1 to 5), Esc, and camera pans from the right or middle button or arrows.
    Engine::Subject<int> SpeedKeyPressed;
    Engine::Subject<> EscapePressed;
    Engine::Subject<glm::vec2> Panned;

    Engine::Button* PauseButton() const { return pauseButton.Get(); }

    void ZoomCamera(float value);
    void OnScreenUp(glm::vec2 point);
    void ChangeVisibilityOfStartButton(GameState gameState, int numberOfTowers, bool hasSubScreen,
                                       bool tutorial, bool labModeCheck);
    void EnableStartButtonFromEnemyListScreenView(GameState gameState, int numberOfTowers);
    SkillButton& SetSkillButton(SkillKind kind, Engine::ReactiveProperty<int>& number,
                                std::function<void(SkillKind)> callback);
    void Reset();
    // "X" + the whole game speed; a paused game keeps showing the speed it will resume at.
    void RefreshSpeedText();

    void Awake() override;
    void Update() override;

    static void Bind(GameScreenView& self, Engine::FieldReader& fields);

private:
    void Zoom();
    void ReadKeys();
    // The mouse is over an element of another screen (a panel, the status bar).
    bool PointerOverOtherScreen() const;

    static inline Engine::Ref<GameScreenView> last;
    std::vector<Engine::Ref<SkillButton>> skillButtons;
    float backDist = 0.0f;
    bool touchedWithTwoFingers = false;
    glm::vec2 lastPanPoint{0.0f};
};

}  // namespace Project
