/*
 * Starts the game from its entry component and checks the order of its steps, the stored progress,
 * and the screen that follows the title. Saved level and skip flag are written before StartGame,
 * because start-up reads them once it runs. Exercise exits are tested by calling exitCallback
 * directly, as no battle really runs. The route to the exercise entrance can be replaced, which
 * lets a test count visits without opening that screen.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/progress/EncryptUtils.h"
#include "game/screens/menu/CommonListScreenView.h"
#include "game/screens/menu/TitleScreenView.h"
#include "game/screens/menu/WorldMapScreenView.h"
#include "game/stages/GameContext.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;
using testing::ElementsAre;

class StartUpTest : public MenuFixture {};

TEST_F(StartUpTest, RunsItsStepsInOrderWithTheTitleUpBeforeTheMasterData) {
    std::vector<std::string> steps;
    bool titleBeforeData = false;
    Main::stepDone = [&](std::string_view step) {
        steps.emplace_back(step);
        if (step == "title") {
            // Looked up inside the hook, because this is about the moment the step is reported and
            // not the state after the frame.
            titleBeforeData = One<TitleScreenView>() != nullptr;
        }
    };
    // A value other than the expected 60, so the check below proves that start-up sets it.
    Engine::Application::targetFrameRate = 30;
    StartGame(1);
    EXPECT_THAT(steps,
                ElementsAre("frame rate", "records", "audio", "title", "exercises", "log", "master data"));
    EXPECT_TRUE(titleBeforeData);
    EXPECT_EQ(Engine::Application::targetFrameRate, 60);
    EXPECT_TRUE(DataManager<LocalData>::IsRealMode());
    EXPECT_TRUE(DataManager<PlayerData>::IsRealMode());
    EXPECT_TRUE(DataManager<PreferenceData>::IsRealMode());
    EXPECT_TRUE(DataManager<DebugData>::IsRealMode());
    EXPECT_EQ(Engine::Log::IsEnabled(), Engine::Application::isDebugBuild());
    // Start-up may have switched the log off, so it is switched on again for the tests that
    // follow.
    Engine::Log::SetEnabled(true);
    const auto& exercises = GameContext::exercises();
    for (size_t i = 1; i <= 5 && i < exercises.size(); ++i) {
        EXPECT_TRUE(exercises[i]->exitCallback) << "exercise " << i;
    }
}

TEST_F(StartUpTest, AFreshStartWritesTheProgressEncrypted) {
    StartGame();
    const std::string stored = Engine::KeyValueStore::Shared().Get(DataManager<LocalData>::GetSaveKey());
    // An empty string would pass the next check without proving anything.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("bestExerciseLevel"), std::string::npos);
    // Finding the field name after decryption shows that the text was really progress, hidden and
    // not just absent.
    EXPECT_NE(EncryptUtils::Decrypt(stored).find("bestExerciseLevel"), std::string::npos);
}

TEST_F(StartUpTest, AnExerciseExitSkipsTheExercisesAndOpensTheWorldMap) {
    StartGame();
    // The start may already have opened a map, so the test compares counts; One would give null
    // for two maps.
    const size_t maps = All<WorldMapScreenView>().size();
    GameContext::exercises()[1]->exitCallback();
    RunFrames(1);
    EXPECT_TRUE(DataManager<LocalData>::Data().player.isSkipExercise);
    EXPECT_EQ(All<WorldMapScreenView>().size(), maps + 1);
}

// The screen after the title, by saved progress: the exercise entrance for new players, the
// world map past level 4 or once the exercises were skipped.
struct NextScreenCase {
    // Written straight into the saved record: 4 still leads to the entrance, 5 to the world map.
    int bestExerciseLevel;
    bool skipped;
    bool worldMap;
};

class NextScreenTest : public MenuFixture, public testing::WithParamInterface<NextScreenCase> {};

TEST_P(NextScreenTest, FollowsTheSavedProgress) {
    SaveProgress(GetParam().bestExerciseLevel);
    if (GetParam().skipped) {
        // SaveProgress emptied the memory, so this reads the saved record back and adds the flag
        // without losing the level.
        DataManager<LocalData>::Data().player.isSkipExercise = true;
        DataManager<LocalData>::Save();
        DataManager<LocalData>::Clear();
    }
    int entrances = 0;
    // Has to be in place before StartGame. It returns no model, so a visit is counted but no
    // screen opens.
    ScreenRoutes::exerciseEntrance = [&entrances] {
        ++entrances;
        return std::shared_ptr<Orvane::Core::IModel>();
    };
    StartGame();
    EXPECT_EQ(entrances, GetParam().worldMap ? 0 : 1);
    EXPECT_EQ(All<WorldMapScreenView>().size(), GetParam().worldMap ? 1u : 0u);
    EXPECT_EQ(One<TitleScreenView>(), nullptr);
}

// Levels 4 and 5 lie on either side of the limit; the last case shows that skipping wins even at
// level 0.
INSTANTIATE_TEST_SUITE_P(Progress, NextScreenTest,
                         testing::Values(NextScreenCase{0, false, false}, NextScreenCase{4, false, false},
                                         NextScreenCase{5, false, true}, NextScreenCase{0, true, true}));

// SetUp resets the routes and none is set here, so even a new player at level 0 must get a screen.
TEST_F(StartUpTest, WithoutAnExerciseEntranceAFreshStartOpensTheWorldMap) {
    StartGame();
    EXPECT_EQ(All<WorldMapScreenView>().size(), 1u);
}

TEST_F(StartUpTest, TheExerciseListStartsOneExerciseWhoseExitReopensTheList) {
    StartGame();
    Main::TutorialList();
    auto* list = One<CommonListScreenView>();
    ASSERT_NE(list, nullptr);
    // The list leaves out exercise 0: element 0 stands for exercise 1 and element 4 for exercise
    // 5.
    ASSERT_EQ(list->container->elements.size(), 5u);
    const auto& exercises = GameContext::exercises();
    auto& first = *list->container->elements[0]->GetComponent<Orvane::Core::CommonListElement>();
    EXPECT_EQ(first.text()->text, exercises[1]->title);
    first.button()->onClick.Invoke();
    first.button()->onClick.Invoke();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].context, exercises[1]);
    RunFrames(1);
    EXPECT_EQ(One<CommonListScreenView>(), nullptr);
    // No frame runs before the next check, so the callback itself has to open the list.
    requests[0].context->exitCallback();
    EXPECT_NE(One<CommonListScreenView>(), nullptr);
}

}  // namespace
