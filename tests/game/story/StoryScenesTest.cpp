/*
 * Runs the story without drawing and checks its timing, figures, overlay and endings. The scene
 * tests create a single DramaView and advance frames until its End event or a chosen moment. The
 * director tests play the whole chain of three scenes and count the calls of the finish callback,
 * which must come exactly once whether the story runs out, is skipped or is not shown. Objects are
 * looked up by name, so a null result also proves that something is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataRecorder.h"
#include "game/story/DramaFactory.h"
#include "game/story/DramaFigure.h"
#include "game/story/DramaScreenView.h"
#include "game/story/DramaSkipScreenView.h"
#include "game/story/DramaView.h"
#include "game/story/DramaView_InsideOfUfo.h"
#include "game/story/StoryDirector.h"
#include "game/story/UfoView.h"
#include "tests/game/story/StoryFixture.h"

using namespace Project;

namespace {

class StoryScenesTest : public StoryFixture {
protected:
    // Looked up afresh on every call, since the overlay disappears with its scene and a kept
    // pointer would dangle.
    static DramaScreenView* Overlay() {
        auto* object = Engine::GameObject::Find("DramaScreenView");
        return object ? object->GetComponent<DramaScreenView>() : nullptr;
    }
    // Counts End and runs until it fires, at most `limit` frames; returns the frames it took.
    int RunUntilEnd(DramaView& scene, int limit) {
        int ends = 0;
        scene.End.Subscribe([&ends] { ++ends; });
        int frames = 0;
        while (ends == 0 && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        // One more frame gives the ended scene time to disappear and would expose a second End.
        // The limit keeps a scene that never ends from hanging the test; the count is then 0 and
        // the check fails.
        RunFrames(1);
        EXPECT_EQ(ends, 1);
        return frames;
    }
};

struct SceneCase {
    DramaKind kind;
    int index;
    float seconds;
};

class SceneLengthTest : public StoryScenesTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneLengthTest, EndsOnceAfterItsStepsAndTakesItsOverlayAlong) {
    const SceneCase& test = GetParam();
    DramaView& scene = DramaView::Create(test.kind, test.index);
    const int frames = RunUntilEnd(scene, Frames(test.seconds + 2));
    // A six-second scene should take 360 frames; two either way are allowed for starting and for
    // rounding of the steps.
    EXPECT_NEAR(frames, Frames(test.seconds), 2);
    EXPECT_EQ(Engine::GameObject::Find("DramaView_" + EnumToString(test.kind)), nullptr);
    EXPECT_EQ(Overlay(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLengthTest,
                         ::testing::Values(SceneCase{DramaKind::Earth, 0, 6.0f},
                                           SceneCase{DramaKind::Earth, 1, 6.0f},
                                           SceneCase{DramaKind::InsideOfUfo, 0, 15.0f}));

TEST_F(StoryScenesTest, InsideTheUfoOpensTheDoorWalksTheCrewAndNamesThePlanet) {
    DramaFactory::Instantiate(DramaKind::InsideOfUfo, 0);
    auto* scene = Engine::GameObject::Find("DramaView_InsideOfUfo")->GetComponent<DramaView_InsideOfUfo>();
    ASSERT_NE(scene, nullptr);
    // Kept before any frame runs, because the walk is measured against this starting point.
    const glm::vec3 boss = scene->bossZenkelPosition;
    RunFrames(Frames(0.5f));
    ASSERT_NE(Overlay(), nullptr);
    // Fading out from black over the first second.
    EXPECT_GT(Overlay()->veilAlpha(), 0.0f);
    EXPECT_LT(Overlay()->veilAlpha(), 1.0f);
    // The waits add up: this one reaches 6.7 seconds, and the later ones 11.5, 12.5 and 13.5.
    RunFrames(Frames(6.2f));  // the door is open
    // The doors slide two units each in opposite directions, the right one towards negative x.
    EXPECT_NEAR(scene->doorR->transform().localPosition().x, scene->doorPositionR.x - 2.0f, 1e-3f);
    EXPECT_NEAR(scene->doorL->transform().localPosition().x, scene->doorPositionL.x + 2.0f, 1e-3f);
    EXPECT_EQ(scene->bossZenkel->state(), DramaFigure::State::Walking);
    RunFrames(Frames(4.8f));  // the walk is over
    EXPECT_NEAR(scene->bossZenkel->transform().localPosition().z, boss.z - 15.0f, 1e-3f);
    EXPECT_EQ(scene->bossZenkel->state(), DramaFigure::State::Idle);
    for (const auto& zako : scene->zakoZenkels) {
        EXPECT_EQ(zako->state(), DramaFigure::State::Idle);
    }
    RunFrames(Frames(1.0f));
    EXPECT_EQ(scene->bossZenkel->state(), DramaFigure::State::Point);
    // The boss points before he speaks, so the text is still empty at this moment and filled a
    // second later.
    EXPECT_EQ(Overlay()->text->text, "");
    RunFrames(Frames(1.0f));
    EXPECT_EQ(Overlay()->text->text, "That planet.");
}

TEST_F(StoryScenesTest, UfoBodiesTurnADegreeEveryFrame) {
    UfoView& ufo = UfoView::Create(nullptr);
    RunFrames(1);
    // Measured after one frame, so the result does not depend on the angle the body starts with.
    const float before = ufo.body->transform().localEulerAngles().y;
    RunFrames(30);
    EXPECT_NEAR(ufo.body->transform().localEulerAngles().y - before, 30.0f * UfoView::turnPerFrame, 1e-2f);
}

TEST_F(StoryScenesTest, AnIndexWithoutASceneStartsNothing) {
    for (auto [kind, index] : {std::pair{DramaKind::Earth, 2}, std::pair{DramaKind::InsideOfUfo, 1}}) {
        DramaView& scene = DramaView::Create(kind, index);
        int ends = 0;
        scene.End.Subscribe([&ends] { ++ends; });
        // Sixteen seconds outlast even the longest scene, so an End that was merely late would be
        // noticed.
        RunFrames(Frames(16.0f));
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(Overlay(), nullptr);
        // Such a scene never ends by itself and has to be disposed of by hand; the frame after it
        // lets the removal finish before the next case.
        scene.Dispose();
        RunFrames(1);
    }
}

// Disposal comes at 2 of 6 seconds, and the 6 seconds that follow run past the moment when End
// would have fired.
TEST_F(StoryScenesTest, DisposingMidwayStopsTheSceneWithoutItsEnd) {
    DramaView& scene = DramaView::Create(DramaKind::Earth, 0);
    int ends = 0;
    scene.End.Subscribe([&ends] { ++ends; });
    RunFrames(Frames(2.0f));
    ASSERT_NE(Overlay(), nullptr);
    scene.Dispose();
    RunFrames(Frames(6.0f));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Overlay(), nullptr);
}

class StoryDirectorTest : public StoryScenesTest {
protected:
    // The lengths of the three scenes in playing order, 27 seconds in all.
    static constexpr float storySeconds = 6.0f + 15.0f + 6.0f;
    static DramaSkipScreenView* SkipScreen() {
        auto* object = Engine::GameObject::Find("DramaSkipScreenView");
        return object ? object->GetComponent<DramaSkipScreenView>() : nullptr;
    }
    int finished = 0;
};

TEST_F(StoryDirectorTest, PlaysTheThreeScenesInOrderAndFinishesOnce) {
    StoryDirector& director = StoryDirector::Play([this] { ++finished; });
    std::vector<std::string> seen;
    for (int frame = 0; frame < Frames(storySeconds + 1) && !finished; ++frame) {
        // Only the latest name is compared, so a scene is noted once while it runs, yet the second
        // Earth scene is still recorded after the one inside the UFO.
        if (director.current() && (seen.empty() || seen.back() != director.current()->gameObject().name)) {
            seen.push_back(director.current()->gameObject().name);
        }
        RunFrames(1);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"DramaView_Earth", "DramaView_InsideOfUfo", "DramaView_Earth"}));
    RunFrames(Frames(2));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SkipScreen(), nullptr);
    EXPECT_TRUE(Orvane::Core::ScreenLoader::LiveScreens().empty());
}

TEST_F(StoryDirectorTest, ASkipInTheFrameOfTheLastEndFinishesOnce) {
    StoryDirector& director = StoryDirector::Play([this] { ++finished; });
    // Run to the last scene, then tap skip in the very frame its End fires.
    int scenes = 0;
    DramaView* last = nullptr;
    // A pass either notes a new scene or runs a frame, never both, so the loop stops before the
    // third scene has played a frame after being noticed. The assertion bounds the loop if a scene
    // fails to appear.
    for (int frame = 0; scenes < 3; ++frame) {
        ASSERT_LT(frame, Frames(storySeconds));
        if (director.current() && director.current() != last) {
            last = director.current();
            ++scenes;
        } else {
            RunFrames(1);
        }
    }
    DramaSkipScreenView* skip = SkipScreen();
    ASSERT_NE(skip, nullptr);
    // The press happens while End is being delivered, so the natural finish and the skip compete
    // within one frame. The 8 seconds below cover the 6 of the last scene.
    director.current()->End.Subscribe([skip] { skip->skipButton->Press(); });
    RunFrames(Frames(8));
    EXPECT_EQ(finished, 1);
}

TEST_F(StoryDirectorTest, SkipTapsEndTheStoryAtOnce) {
    StoryDirector::Play([this] { ++finished; });
    RunFrames(Frames(3));
    DramaSkipScreenView* skip = SkipScreen();
    ASSERT_NE(skip, nullptr);
    skip->skipBackground->Press();
    // No frame passes between the two presses, so the second one arrives before anything has been
    // cleared away and must not finish the story again.
    skip->skipButton->Press();  // the same tap reaching both
    RunFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Engine::GameObject::Find("DramaView_Earth"), nullptr);
    // Thirty seconds are longer than the full story, so a scene chain still running in the
    // background would show up as a second finish.
    RunFrames(Frames(30));
    EXPECT_EQ(finished, 1);
}

TEST_F(StoryDirectorTest, APlayerPastTheFirstExerciseNeverSeesTheStory) {
    DataRecorder::SetBestExerciseLevel(0);
    // Confirms that recording level 0 counts as progress, without which the story would be
    // expected to play.
    ASSERT_GT(DataRecorder::GetBestExerciseLevel(), 0);
    StoryDirector::Play([this] { ++finished; });
    RunFrames(2);
    // The callback still fires, so whoever waits for the story carries on although nothing was
    // shown.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SkipScreen(), nullptr);
}

}  // namespace
