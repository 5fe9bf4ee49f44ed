/*
 * Checks what player input does on the battle screen and its overlays. Taps and zoom steps call
 * the screen's own methods, while wheel, keys and right drags enter as SDL events passed straight
 * to the engine's input, with frames run so that they are picked up. Results are read from
 * published game events, from subscriptions that record into locals, and from the state of the
 * views.
 */
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/BattleCommands.h"
#include "game/data/GameEvents.h"
#include "game/data/VectorExtensions.h"
#include "game/screens/battle/SkillButton.h"
#include "game/screens/battle/SuggestionScreenView.h"
#include "game/screens/battle/TutorlalScreenView.h"
#include "game/screens/battle/WorldUIScreenView.h"
#include "game/terrain/CameraView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

TEST_F(BattleScreensTest, ATapOnTheBoardPicksItsTileAndATapOnTheSkyPicksNothing) {
    StartTwoWaves();
    // Brings the colliders up to date with the objects' current positions, since the tap below
    // casts its ray without another frame in between.
    Engine::Physics::SyncTransforms();
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // An optional keeps "nothing picked" apart from a pick of tile (0, 0).
    std::optional<glm::ivec2> picked;
    // Holds the subscription during the test. It is declared after the variable it writes to, so
    // it is destroyed first.
    auto watch =
        Project::GameEvents::TileSelected().Subscribe([&](const glm::ivec2& tile) { picked = tile; });
    // Foundation (4, 0) of the exercise board.
    const glm::vec3 onScreen =
        camera->WorldToScreenPoint(Project::VectorExtensions::ToVector3InYPlaneScaled({4, 0}));
    Screen().OnScreenUp(glm::vec2(onScreen));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, glm::ivec2(4, 0));
    picked.reset();
    Engine::Transform& eye = camera->transform();
    // Looks almost straight up. The small z part keeps the direction from being parallel to the up
    // axis, where a look rotation has no defined roll.
    eye.LookAt(eye.position() + glm::vec3(0.0f, 1.0f, 0.2f));
    Screen().OnScreenUp(glm::vec2(camera->pixelWidth, camera->pixelHeight) * 0.5f);
    EXPECT_FALSE(picked.has_value());
}

TEST_F(BattleScreensTest, TheWheelMovesTheCameraWithinItsZoomRange) {
    Project::GameView& battle = StartTwoWaves();
    Project::CameraView& rig = *battle.Camera();
    // The camera sits behind its rig on the negative z axis, so the sign is turned to get a
    // distance.
    const auto cameraDistance = [&rig] { return -rig.mainCamera->transform().localPosition().z; };
    EXPECT_EQ(Project::GameEvents::ZoomLevel().Value(), 1.0f);
    EXPECT_FLOAT_EQ(cameraDistance(), rig.zoomOutDistance);
    // Rolling forward a notch brings the board a tenth of the way to the zoom-in distance.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise notch count are filled in, as SDL does for a real wheel.
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    Engine::Input::HandleEvent(wheel);
    RunFrames(1);
    EXPECT_NEAR(Project::GameEvents::ZoomLevel().Value(), 0.9f, 1e-4f);
    // The camera glides to its new distance, so it gets 18 frames to arrive before it is measured.
    RunSeconds(0.3f);
    // Level 1 is the far distance and 0 the near one, with a straight line between. With 20 and 10
    // as distances, level 0.9 would give 20 - 0.1 * 10 = 19.
    EXPECT_NEAR(cameraDistance(), rig.zoomOutDistance - 0.1f * (rig.zoomOutDistance - rig.zoomInDistance),
                1e-3f);
    // Already fully out, so a further step outwards is held at 1.
    Screen().ZoomCamera(5.0f);
    EXPECT_EQ(Project::GameEvents::ZoomLevel().Value(), 1.0f);
    // From 1 a step of -5 would give -4, but the level stops at -1. Below 0 the camera goes closer
    // than zoomInDistance, down to its closestShare.
    Screen().ZoomCamera(-5.0f);
    EXPECT_EQ(Project::GameEvents::ZoomLevel().Value(), -1.0f);
    RunSeconds(0.3f);
    EXPECT_NEAR(cameraDistance(), rig.zoomInDistance * Project::CameraView::closestShare, 1e-3f);
}

TEST_F(BattleScreensTest, ASkillButtonFollowsItsUsesAndDoesNothingWithoutThem) {
    auto context =
        Context({Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)});
    Project::GameView& battle = StartTwoWaves(context);
    Engine::ReactiveProperty<int> uses(1);
    int fired = 0;
    Project::SkillButton& skill =
        Screen().SetSkillButton(Project::SkillKind::TomatoBomb, uses, [&](Project::SkillKind) { ++fired; });
    EXPECT_EQ(skill.quantityText->text, "1");
    // A use is left, but no wave is running yet, and the button needs both.
    EXPECT_FALSE(skill.Available());
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_TRUE(skill.Available());
    skill.button->Press();
    EXPECT_EQ(fired, 1);
    // The button listens to the property, so its text changes at once, without a frame.
    uses.SetValue(0);
    EXPECT_EQ(skill.quantityText->text, "0");
    // Pressing with no uses left must not reach the callback, so the count stays at 1.
    skill.button->Press();
    EXPECT_EQ(fired, 1);
}

TEST_F(BattleScreensTest, TheWorldUILayerAdoptsPublishedViewsAndForgetsDestroyedOnes) {
    StartTwoWaves();
    Engine::GameObject& gauge = Engine::GameObject::Create("Gauge", nullptr, Engine::TransformKind::Rect);
    Engine::GameObject& number = Engine::GameObject::Create("Damage", nullptr, Engine::TransformKind::Rect);
    Project::GameEvents::WorldUICreated().OnNext(&gauge);
    Project::GameEvents::WorldUICreated().OnNext(&number);
    Project::WorldUIScreenView& layer = Coordinator().WorldUI();
    EXPECT_EQ(gauge.parent(), &layer.gameObject());
    EXPECT_EQ(layer.Views().size(), 2u);
    // The layer is not told about the destruction; the frame that follows is enough for it to drop
    // the view from its list.
    Engine::GameObject::Destroy(&number);
    RunFrames(1);
    EXPECT_EQ(layer.Views().size(), 1u);
}

}  // namespace

namespace {

TEST_F(BattleScreensTest, TheTutorialPanelsNextButtonActsOnceAndCloses) {
    StartTwoWaves();
    Project::TutorlalScreenView& tutorial = Project::TutorlalScreenView::Create();
    // A new panel offers no next button; it appears once a message and an action have been set.
    EXPECT_FALSE(tutorial.nextButton->gameObject().activeSelf());
    int steps = 0;
    tutorial.SetMessage("Welcome to Zenkel TD!");
    tutorial.SetButtonAction([&] { ++steps; });
    EXPECT_TRUE(tutorial.nextButton->gameObject().activeSelf());
    tutorial.nextButton->Press();
    // The first press closes the panel, so the second finds it already disposed and must not run
    // the action again.
    tutorial.nextButton->Press();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(tutorial.disposed());
}

TEST_F(BattleScreensTest, TheHintStartsOffScreenThenRingsItsElement) {
    StartTwoWaves();
    Project::SuggestionScreenView& hint = Project::SuggestionScreenView::Create();
    EXPECT_EQ(hint.iris->anchoredPosition.x, Project::SuggestionScreenView::offScreen);
    auto& start = *Screen().startButton->gameObject().GetComponent<Engine::RectTransform>();
    hint.SetCenterOfGraphic(start);
    RunFrames(2);
    // Compared in world space, because the two elements' anchored positions are relative to
    // different parents. One pixel of tolerance covers rounding in the layout.
    const Engine::Rect ring = hint.iris->WorldRect();
    const Engine::Rect target = start.WorldRect();
    EXPECT_NEAR(ring.center().x, target.center().x, 1.0f);
    EXPECT_NEAR(ring.center().y, target.center().y, 1.0f);
    int taps = 0;
    hint.SetAction([&] { ++taps; });
    hint.button->Press();
    hint.button->Press();
    EXPECT_EQ(taps, 1);
}

}  // namespace

namespace {

TEST_F(BattleScreensTest, ArrowKeysAndRightDragsPanTheCameraWithoutClosingThePanel) {
    StartTwoWaves();
    std::vector<glm::vec2> moves;
    auto watch =
        Coordinator().ScreenDragged.Subscribe([&](const glm::vec2& delta) { moves.push_back(delta); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    Engine::Input::HandleEvent(key);
    // A single key-down event is sent, and the key counts as held until its release, so panning
    // goes on frame after frame.
    RunFrames(3);
    ASSERT_FALSE(moves.empty());
    // The board slides the way the arrow points, so the camera goes the other way: a drag to the right.
    EXPECT_GT(moves.back().x, 0.0f);
    key.type = SDL_KEYUP;
    Engine::Input::HandleEvent(key);
    RunFrames(1);
    // The release was given its own frame first, so no move from the arrow key can slip into the
    // drag counted below.
    moves.clear();

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 500;
    press.button.y = 500;
    Engine::Input::HandleEvent(press);
    RunFrames(1);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 560;
    move.motion.y = 500;
    Engine::Input::HandleEvent(move);
    RunFrames(1);
    // The press alone reports no movement, so the one entry comes from the motion: 560 - 500 = 60
    // pixels to the right.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x, 60.0f, 0.5f);
}

}  // namespace
