/*
 * Checks when the exercise entrance starts a battle by itself, when it waits for the player, and
 * what the callbacks of a started battle do. ReachExercise sets the progress, Open creates the
 * entrance and runs one frame, and the recorded requests show which exercise was asked for.
 * Contexts are compared by address, because a start must hand over the shared exercise itself and
 * not a copy. Tests that change the time scale or the resource root rely on TearDown to put them
 * back.
 */
#include "game/screens/menu/ExerciseEntranceView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameResultData.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/menu/ExerciseEntranceFactory.h"
#include "game/services/ExerciseAnalyticsManager.h"
#include "tests/game/screens/ExerciseScreenFixture.h"

using namespace Project;

namespace {

class ExerciseEntranceTest : public ExerciseScreenFixture {
protected:
    void SetUp() override {
        ExerciseScreenFixture::SetUp();
        // Counts the guide instead of showing it. The lambda holds this, so TearDown has to clear
        // the hook before the fixture goes away.
        ExerciseEntranceView::showWelcomeGuide = [this] { ++welcomes; };
    }
    // Runs even after a failed assertion, so a slowed clock or a changed resource root cannot leak
    // into the next test.
    void TearDown() override {
        Engine::Time::timeScale = 1.0f;
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
        ExerciseEntranceView::showWelcomeGuide = nullptr;
        ExerciseScreenFixture::TearDown();
    }
    // Null means the entrance removed itself during its first frame, as it does when it starts an
    // exercise on its own.
    ExerciseEntranceView* Open() {
        ExerciseEntranceView& view = ExerciseEntranceView::Create();
        Engine::Ref<ExerciseEntranceView> ref = &view;
        RunFrames(1);
        return ref.Get();
    }
    // As a level this is one past the last index, the state in which every exercise is done.
    static int Count() { return static_cast<int>(GameContext::exercises().size()); }

    int welcomes = 0;
};

TEST_F(ExerciseEntranceTest, ANewPlayerIsSentIntoTheNextExerciseByItself) {
    for (int level : {0, 3}) {
        requests.clear();
        // The copy in memory and the saved one both have to go, or the second pass would begin
        // with the first pass's progress.
        DataManager<LocalData>::Clear();
        DataManager<LocalData>::Delete();
        // ReachExercise(3) records levels 0, 1 and 2, which makes exercise 3 the next one; for
        // level 0 it records nothing.
        ReachExercise(level);
        EXPECT_EQ(Open(), nullptr) << level;  // the entrance went away at once
        ASSERT_EQ(requests.size(), 1u) << level;
        const GameContext& started = *requests[0].context;
        EXPECT_EQ(&started, GameContext::exercises()[static_cast<size_t>(level)].get());
        EXPECT_EQ(started.title, "Exercise " + std::to_string(level));
        // The cast gives null for any other kind of analytics manager, which the assertion below
        // then reports.
        auto* analytics = dynamic_cast<ExerciseAnalyticsManager*>(started.analyticsManager.get());
        ASSERT_NE(analytics, nullptr);
        EXPECT_EQ(analytics->level, level);
        EXPECT_TRUE(started.nextCallback);  // back to the entrance, which goes on by itself
    }
}

TEST_F(ExerciseEntranceTest, NothingStartsByItselfWithWorldRecordsOutsideRealModeOrWithTheDebugSkip) {
    // Each pass begins at level 0, where the entrance would start an exercise by itself, so each
    // case has to hold that back alone.
    const std::vector<std::function<void()>> cases{
        [] { DataRecorder::SetResult(GameContext::List()[0]->stageId, 0, 3, DataRecorder::Clock::now()); },
        [] { DataManager<LocalData>::SetIsRealMode(false); },
        [] { DataManager<DebugData>::Data().skipTutotials = true; },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        DataManager<LocalData>::Clear();
        DataManager<LocalData>::Delete();
        // The second case switches real mode off, so each pass switches it on again before
        // applying its own condition.
        DataManager<LocalData>::StartRealMode();
        DataManager<DebugData>::Clear();
        cases[i]();
        ExerciseEntranceView* view = Open();
        ASSERT_NE(view, nullptr) << i;
        EXPECT_TRUE(requests.empty()) << i;
        view->Dispose();
        RunFrames(1);
    }
}

TEST_F(ExerciseEntranceTest, TheWelcomeGuideShowsOnceAndIsSavedAtOnce) {
    // This is the first level that no longer starts by itself, hence the empty requests below.
    ReachExercise(ExerciseEntranceView::automaticLevels);
    ExerciseEntranceView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(welcomes, 1);
    EXPECT_TRUE(requests.empty());
    view->Dispose();
    RunFrames(1);
    // A quit now loses nothing: the next launch reads the event from the store.
    DataManager<LocalData>::Clear();
    EXPECT_TRUE(DataRecorder::CheckExperiencedOneTiemEvent(ExerciseEntranceView::welcomeEvent));
    Open();
    EXPECT_EQ(welcomes, 1);
}

TEST_F(ExerciseEntranceTest, ShowsTheExerciseAndStartsOneBattleHoweverOftenEnterIsTapped) {
    // One past the automatic levels the entrance waits for Enter. Exercise level + 1 must exist as
    // well, since the next callback is followed below.
    const int level = ExerciseEntranceView::automaticLevels + 1;
    ReachExercise(level);
    ExerciseEntranceView* view = Open();
    ASSERT_NE(view, nullptr);
    const GameContext& exercise = *GameContext::exercises()[static_cast<size_t>(level)];
    EXPECT_EQ(view->title->text, "Exercise " + std::to_string(level));
    EXPECT_EQ(view->towerContainer->Count(), static_cast<int>(exercise.availableTowers.size()));
    EXPECT_EQ(view->skillContainer->Count(), static_cast<int>(exercise.skills.size()));
    EXPECT_FALSE(view->completedText->activeSelf());
    view->enterButton->Press();
    view->enterButton->Press();
    RunFrames(1);
    ASSERT_EQ(requests.size(), 1u);
    // Refers to the context and not to the request, so it stays valid when nextCallback adds to
    // the vector and its elements move.
    const GameContext& started = *requests[0].context;
    EXPECT_TRUE(started.exitCallback);
    // "Next" goes straight on to the following exercise.
    started.nextCallback();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].context.get(), GameContext::exercises()[static_cast<size_t>(level + 1)].get());
    // Only a win is recorded.
    started.resultCallback(GameResultData{false, {}});
    EXPECT_EQ(DataRecorder::GetBestExerciseLevel(), level);
    // Winning exercise n moves the best level from n to n + 1, the index of the next exercise,
    // while the loss above leaves it at n.
    started.resultCallback(GameResultData{true, {}});
    EXPECT_EQ(DataRecorder::GetBestExerciseLevel(), level + 1);
}

TEST_F(ExerciseEntranceTest, TheLastExerciseHasNoNext) {
    ReachExercise(Count() - 1);
    ExerciseEntranceView* view = Open();
    ASSERT_NE(view, nullptr);
    view->enterButton->Press();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].context->nextCallback);
}

TEST_F(ExerciseEntranceTest, WithEveryExerciseDoneOnlyTheCompletedTextShowsAndNoExerciseIsRewritten) {
    struct Shown {
        std::string title;
        int money;
        bool ads;
        size_t towers;
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [] {
        // Values are copied because the exercises are shared: with pointers, a rewritten exercise
        // would look the same in both snapshots.
        std::vector<Shown> all;
        for (const auto& e : GameContext::exercises()) {
            all.push_back({e->title, e->money, e->ads, e->availableTowers.size()});
        }
        return all;
    };
    const auto before = shown();
    // No exercise has this index, so the entrance must not look one up and has to fall back to the
    // completed text.
    ReachExercise(Count());
    ExerciseEntranceView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->completed());
    EXPECT_FALSE(view->entranceUI->activeSelf());
    EXPECT_TRUE(view->completedText->activeSelf());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(shown(), before);
}

TEST_F(ExerciseEntranceTest, TheFactoryRegistersTheEntranceInTheHistory) {
    // A level past the automatic ones keeps the entrance from leaving for a battle before the
    // history is checked.
    ReachExercise(ExerciseEntranceView::automaticLevels + 1);
    ExerciseEntranceFactory::Instantiate();
    Orvane::Core::Transitioner::Update();
    ASSERT_EQ(Orvane::Core::Transitioner::transitions().size(), 1u);
    EXPECT_EQ(Orvane::Core::Transitioner::transitions()[0].tier, 1);
}

}  // namespace

namespace {

TEST_F(ExerciseEntranceTest, TheFirstExerciseWaitsOnTheStoryLoadingScreenInRealTime) {
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/screens");
    Engine::Time::timeScale = 0.25f;  // a slowed game must not stretch the wait
    // Called without creating a view, so the wait must not depend on an entrance being in the
    // scene.
    ExerciseEntranceView::EnterExercise(0);
    const auto screens = Orvane::Core::ScreenLoader::LiveScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].path, ExerciseEntranceView::storyLoadingPath);
    EXPECT_EQ(screens[0].sortingOrder, 101);
    // The request must be absent two frames before the wait ends and present one frame after it.
    // If the wait came to 120 frames, requests would be empty after 118 and filled after 121.
    RunFrames(Frames(ExerciseEntranceView::storyLoadingSeconds) - 2);
    EXPECT_TRUE(requests.empty());
    RunFrames(3);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].context.get(), GameContext::exercises()[0].get());
    RunFrames(1);
    EXPECT_TRUE(Orvane::Core::ScreenLoader::LiveScreens().empty());
}

}  // namespace
