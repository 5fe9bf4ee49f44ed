/*
 * Checks how a battle comes to life: behind a loading screen, after a failed build, and through
 * BattleStarter. The loading path runs over frames, so the tests request a battle, advance the
 * frames and look at what exists at each stage. A callback receives the finished battle, or null
 * when the build failed. Loader, navigation history and installed factory are global, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UIComponentFields.h"
#include "game/battle/LoadingScreenView.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "game/stages/BattleStarter.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using namespace Project;

class GameFactoryTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Engine::UIComponentFields::RegisterAll();
        Orvane::Core::ScreenLoader::ResetForTests();
        Orvane::Core::Transitioner::ResetForTests();
        // The screen that asked for the battle, in the history.
        Orvane::Core::Transitioner::AddToHistory(
            [this]() -> std::shared_ptr<Orvane::Core::IModel> {
                ++backToAsker;
                return nullptr;
            },
            1);
        Orvane::Core::Transitioner::Update();
    }
    void TearDown() override {
        Orvane::Core::Transitioner::ResetForTests();
        // One test installs the real factory, which would otherwise stay in place for later tests.
        BattleStarter::SetFactory(nullptr);
        BattleTest::TearDown();
    }
    int backToAsker = 0;
};

TEST_F(GameFactoryTest, LoadingBuildsAfterASecondAndHandsTheBattleOverAfterAnother) {
    // Holds the frame of the hand-over; -1 means that the callback has not run.
    int built = -1;
    GameView* battle = nullptr;
    GameFactory::InstantiateWithLoadingScreen(Context({Group(EnemyKind::Zenkel, 1)}), [&](GameView* made) {
        battle = made;
        built = Engine::Time::frameCount;
    });
    EXPECT_TRUE(GameFactory::IsLoading());
    auto* screen = Engine::GameObject::Find("LoadingScreenView");
    ASSERT_NE(screen, nullptr);
    auto* loading = screen->GetComponent<LoadingScreenView>();
    ASSERT_NE(loading->messageText.Get(), nullptr);
    EXPECT_EQ(loading->messageText->text, "Test stage");
    // At 60 frames a second, 59 frames stop just short of the first second.
    RunFrames(59);
    EXPECT_EQ(GameView::Instance(), nullptr) << "not before a second";
    RunUntil([&] { return battle != nullptr; }, 200);
    ASSERT_NE(battle, nullptr);
    // Two waits of one second make 120 frames; the few above that leave room for the steps between
    // them.
    EXPECT_GE(built, 120);
    EXPECT_LE(built, 124);
    EXPECT_FALSE(GameFactory::IsLoading());
    EXPECT_EQ(backToAsker, 0);
    RunFrames(1);
    EXPECT_EQ(Engine::GameObject::Find("LoadingScreenView"), nullptr) << "closed with the hand-over";
}

TEST_F(GameFactoryTest, FailedBuildGoesBackToTheAskerAndASecondRequestIsIgnored) {
    auto broken = Context({Group(EnemyKind::Zenkel, 1)});
    broken->terrainFile = "no-such-terrain";
    int calls = 0;
    // A marker that is neither null nor a real battle and is never dereferenced. It tells a
    // callback that passed null from one that did not run.
    GameView* battle = reinterpret_cast<GameView*>(1);
    GameFactory::InstantiateWithLoadingScreen(broken, [&](GameView* made) {
        ++calls;
        battle = made;
    });
    // Made while the first request is still loading. Its callback raises the same counter, so a
    // count of 1 further down shows that it was dropped.
    GameFactory::InstantiateWithLoadingScreen(Context({Group(EnemyKind::Zenkel, 1)}),
                                              [&](GameView*) { ++calls; });
    // Runs past the first second, when the build is tried and fails.
    RunFrames(70);
    EXPECT_EQ(Engine::GameObject::Find("LoadingScreenView"), nullptr)
        << "closed at once, nobody left behind it";
    // Brings the total to 200 frames, longer than a successful load takes, so a late second
    // callback or second return would show in the counts.
    RunFrames(130);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(battle, nullptr);
    EXPECT_EQ(backToAsker, 1);
    EXPECT_FALSE(GameFactory::IsLoading());
    EXPECT_EQ(GameView::Instance(), nullptr);
    // The failure must also leave a line in the log, since the callback's null gives no reason.
    EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                           [](const std::string& line) {
                               return line.find("could not be built") != std::string::npos;
                           }),
              logged.end());
}

TEST_F(GameFactoryTest, StartRequestsWhileABattleIsLiveAreIgnored) {
    // Connects BattleStarter to GameFactory, so the Start calls below build real battles.
    GameFactory::Install();
    auto first = BattleStarter::Start({Context({Group(EnemyKind::Zenkel, 1)}), false, nullptr});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BattleStarter::Start({Context({Group(EnemyKind::Zenkel, 1)}), false, nullptr}), nullptr);
    GameView::Instance()->Dispose();
    // The disposed battle gets a frame to go away before the next request, which would be ignored
    // while a battle is live.
    RunFrames(1);
    std::vector<GameState> states;
    EXPECT_NE(BattleStarter::Start({Context({Group(EnemyKind::Zenkel, 1)}), false,
                                    [&](GameState state) { states.push_back(state); }}),
              nullptr);
    GameView::Instance()->StartWave();
    // The listener hears the opening Interval as well as the change to Wave.
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Interval, GameState::Wave}));
}

}  // namespace
