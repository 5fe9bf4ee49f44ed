/*
 * Turns touches, the mouse and the keyboard into event streams, and decides which battle controls
 * are visible. Awake connects the buttons and the gesture surface to the streams; Update then
 * reads zoom, keys and the speed label every frame. Commands and camera moves leave through this
 * view's own subjects, while zoom and tile picks go straight to GameEvents. The two-finger flag is
 * shared between Zoom, which sets it, and the drag handler, which obeys it. Button visibility is
 * not watched here: it changes when the owner calls in with the current battle state.
 */
#include "game/screens/battle/GameScreenView.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "game/data/EnumText.h"
#include "game/data/GameEvents.h"
#include "game/data/VectorExtensions.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/battle/Prefixed.h"
#include "game/screens/battle/SkillButton.h"

namespace Project {

GameScreenView& GameScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<GameScreenView>(path, tier);
}

GameScreenView* GameScreenView::instance() {
    return last.Get();
}

void GameScreenView::Awake() {
    // The view that woke most recently is the one instance() returns.
    last = this;
    // Skips buttons the prefab does not have; their streams still exist, so keys can publish on
    // them. The listener holds the stream by reference, which works because the streams are
    // members of this view.
    auto publish = [](Engine::Button* button, Engine::Subject<>& stream) {
        if (button) {
            button->onClick.AddListener([&stream] { stream.OnNext(); });
        }
    };
    publish(startButton.Get(), StartButtonTapped);
    publish(quitButton.Get(), CloseButtonTapped);
    publish(leaveGameButton.Get(), LeaveGameButtonTapped);
    publish(pauseButton.Get(), PauseGameButtonTapped);
    publish(timeScaleButton.Get(), TimeScaleButtonTapped);
    if (screenGestureHandler) {
        screenGestureHandler->Dragged
            .Subscribe([this](const glm::vec2& delta) {
                // While two fingers are down the movement belongs to the pinch, and passing it on
                // would pan the board at the same time.
                if (!touchedWithTwoFingers) {
                    Dragged.OnNext(delta);
                }
            })
            .AddTo(*this);
        screenGestureHandler->Up.Subscribe([this](const glm::vec2& point) { OnScreenUp(point); })
            .AddTo(*this);
    }
    RefreshSpeedText();
}

void GameScreenView::Update() {
    Zoom();
    ReadKeys();
    RefreshSpeedText();
}

// Works out one zoom step per frame from either the pinch or the wheel; a negative step brings the
// board closer.
void GameScreenView::Zoom() {
    using Engine::Input;
    float step = 0.0f;
    if (Input::touchCount() >= 2) {
        touchedWithTwoFingers = true;
        const auto& first = Input::GetTouch(0);
        const auto& second = Input::GetTouch(1);
        const float distance = glm::length(first.position - second.position);
        // The second finger's landing sets the distance later moves are measured against, so there
        // is no step to take yet.
        if (second.phase == Engine::TouchPhase::Began) {
            backDist = distance;
            return;
        }
        if (first.phase == Engine::TouchPhase::Moved && second.phase == Engine::TouchPhase::Moved) {
            // Spreading the fingers from 200 to 300 gives 0.001 * (200 - 300) = -0.1, which is
            // closer; pinching them together gives a positive step.
            step = pinchStep * (backDist - distance);
        }
    } else {
        touchedWithTwoFingers = false;
        // The axis reads 0.1 a notch; rolling forward brings the board closer, as on the world map.
        // Over a panel the wheel is the panel's (it scrolls the unit list).
        if (!PointerOverOtherScreen()) {
            // One notch forward reads 0.1, so the step is -0.1 * 10 * 0.1 = -0.1.
            step = -Input::GetAxis("Mouse ScrollWheel") * 10.0f * wheelStepPerNotch;
        }
    }
    if (step != 0.0f) {
        ZoomCamera(step);
    }
}

// Climbs from the hovered object through its parents; meeting this view's own object means the
// pointer is on this screen. With nothing hovered the answer is false too, so the wheel zooms over
// the bare board.
bool GameScreenView::PointerOverOtherScreen() const {
    Engine::EventSystem* events = Engine::EventSystem::current();
    Engine::GameObject* over = events ? events->hovered() : nullptr;
    for (Engine::GameObject* part = over; part; part = part->parent()) {
        if (part == &gameObject()) {
            return false;
        }
    }
    return over != nullptr;
}

void GameScreenView::ReadKeys() {
    using Engine::Input;
    if (Input::GetKeyDown(SDLK_ESCAPE)) {
        EscapePressed.OnNext();
    }
    // Published whether or not the start button is visible, so a subscriber cannot take the event
    // as proof that it was.
    if (Input::GetKeyDown(SDLK_SPACE)) {
        StartButtonTapped.OnNext();
    }
    if (Input::GetKeyDown(SDLK_p)) {
        PauseGameButtonTapped.OnNext();
    }
    for (int speed = 1; speed <= 5; ++speed) {
        // SDL's digit key codes are consecutive, so SDLK_0 + 3 is SDLK_3.
        if (Input::GetKeyDown(SDLK_0 + speed)) {
            SpeedKeyPressed.OnNext(speed);
        }
    }
    // Right or middle drag pans; the left button belongs to taps and the gesture surface.
    const glm::vec2 mouse = Input::mousePosition();
    // The press only records where the pan begins; otherwise the first move would jump from
    // wherever the previous pan ended.
    if (Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2)) {
        lastPanPoint = mouse;
    } else if (Input::GetMouseButton(1) || Input::GetMouseButton(2)) {
        if (mouse != lastPanPoint) {
            // Sends the movement since the last event, not since the press, so subscribers add the
            // deltas up.
            Panned.OnNext(mouse - lastPanPoint);
            lastPanPoint = mouse;
        }
    }
    // Opposite arrows cancel out, and two neighbouring ones give a diagonal that is not
    // normalised, so it is faster than a straight pan.
    glm::vec2 arrows(0.0f);
    arrows.x += Input::GetKey(SDLK_RIGHT) ? 1.0f : 0.0f;
    arrows.x -= Input::GetKey(SDLK_LEFT) ? 1.0f : 0.0f;
    arrows.y += Input::GetKey(SDLK_UP) ? 1.0f : 0.0f;
    arrows.y -= Input::GetKey(SDLK_DOWN) ? 1.0f : 0.0f;
    // The sign is flipped because a pan is expressed as a drag: holding Right acts like dragging
    // the board to the left. In a frame of 1/60 second that is 900 / 60 = 15 units.
    if (arrows != glm::vec2(0.0f)) {
        // Real time, so the camera moves while the game is paused too.
        Panned.OnNext(-arrows * keyPanSpeed * Engine::Time::unscaledDeltaTime);
    }
}

// Adds to the shared zoom level and keeps it within -1 and 1: 0.95 plus 0.1 ends at 1.
void GameScreenView::ZoomCamera(float value) {
    auto& zoom = GameEvents::ZoomLevel();
    zoom.SetValue(std::clamp(zoom.Value() + value, -1.0f, 1.0f));
}

// Casts a ray from the camera through the released point and publishes where it meets the board.
// Triggers are included in the cast. A ray that hits nothing on the board layer within its length
// publishes nothing.
void GameScreenView::OnScreenUp(glm::vec2 point) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        return;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(point);
    auto hit =
        Engine::Physics::Raycast(ray.origin, ray.direction, tapRayLength, Engine::LayerMask::Bit(boardLayer),
                                 Engine::QueryTriggerInteraction::Collide);
    if (hit) {
        GameEvents::TileSelected().OnNext(VectorExtensions::ToVector2InYPlaneScaled(hit->point));
    }
}

void GameScreenView::ChangeVisibilityOfStartButton(GameState gameState, int numberOfTowers, bool hasSubScreen,
                                                   bool tutorial, bool labModeCheck) {
    if (startButton) {
        // All four conditions must hold: in an interval with no sub-screen and the lab check
        // passed, the button still stays hidden until the first tower stands.
        startButton->gameObject().SetActive(gameState == GameState::Interval && labModeCheck &&
                                            !hasSubScreen && numberOfTowers > 0);
    }
    if (timeScaleButton) {
        timeScaleButton->gameObject().SetActive(!hasSubScreen && gameState == GameState::Wave && !tutorial);
    }
    RefreshSpeedText();
    if (skillButtonContainer) {
        // The row is visible in the interval as well as the wave, but the loop below enables its
        // buttons only during the wave.
        skillButtonContainer->gameObject().SetActive(
            !hasSubScreen && (gameState == GameState::Interval || gameState == GameState::Wave));
    }
    for (auto& skill : skillButtons) {
        if (skill) {
            skill->ChangeAvility(gameState == GameState::Wave);
        }
    }
}

// Can only show the button, never hide it. Unlike ChangeVisibilityOfStartButton it does not ask
// about sub-screens or the lab check, so a later call to that method may hide the button again.
void GameScreenView::EnableStartButtonFromEnemyListScreenView(GameState gameState, int numberOfTowers) {
    if (startButton && gameState == GameState::Interval && numberOfTowers > 0) {
        startButton->gameObject().SetActive(true);
    }
}

// Adds one skill button whose label follows the number. The number is held by reference in the
// click listener, so it must outlive the button.
SkillButton& GameScreenView::SetSkillButton(SkillKind kind, Engine::ReactiveProperty<int>& number,
                                            std::function<void(SkillKind)> callback) {
    auto* skill = skillButtonContainer->InstantiateElement(0).GetComponent<SkillButton>();
    if (skill->icon) {
        skill->icon->sprite = Engine::Sprite::Load("Images/Skills/" + EnumToString(kind));
    }
    Engine::Ref<SkillButton> ref(skill);
    number
        .Subscribe([ref](int value) {
            if (ref && ref->quantityText) {
                ref->quantityText->text = std::to_string(value);
            }
        })
        .AddTo(*skill);
    if (skill->button) {
        skill->button->onClick.AddListener([kind, &number, callback = std::move(callback)] {
            // A tap at zero is ignored. Nothing here lowers the number; that is left to the
            // callback or its owner.
            if (number.Value() > 0 && callback) {
                callback(kind);
            }
        });
    }
    // Starts disabled, and stays so until ChangeVisibilityOfStartButton is next called with the
    // wave state.
    skill->ChangeAvility(false);
    skillButtons.emplace_back(skill);
    return *skill;
}

void GameScreenView::Reset() {
    if (screenGestureHandler) {
        screenGestureHandler->Reset();
    }
}

void GameScreenView::RefreshSpeedText() {
    // A time scale of 0 is skipped, which leaves the last running speed on the label.
    if (timeScaleText && Engine::Time::timeScale > 0.0f) {
        // The cast drops the fraction, so a scale of 2.5 shows as 2.
        const std::string text = Prefixed("X", static_cast<int>(Engine::Time::timeScale));
        // This runs every frame, so the label is written only when its text really changes.
        if (timeScaleText->text != text) {
            timeScaleText->text = text;
        }
    }
}

void GameScreenView::Bind(GameScreenView& self, Engine::FieldReader& fields) {
    fields.Read("quitButton", self.quitButton);
    fields.Read("startButton", self.startButton);
    fields.Read("leaveGameButton", self.leaveGameButton);
    fields.Read("timeScaleButton", self.timeScaleButton);
    fields.Read("pauseButton", self.pauseButton);
    fields.Read("skillButtonContainer", self.skillButtonContainer);
    fields.Read("timeScaleText", self.timeScaleText);
    fields.Read("screenGestureHandler", self.screenGestureHandler);
}

}  // namespace Project
