/*
 * Plays chains of stages against a fake battle factory and checks which stage follows a win or a
 * loss. A test starts a chain, which leaves a request in the fixture's list, then reports battle
 * states through that request and calls the context's nextCallback. That call adds the next
 * request, so the list index is also the step in the chain.
 */
#include "game/stages/EndlessChains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stages/GameContext.h"
#include "tests/game/stages/FakeBattleFixture.h"

using namespace Project;

namespace {

class EndlessChainsTest : public FakeBattleFixture {
protected:
    // The catalogue is static and outlives the fixture, so it is read anew here before the next
    // test can look at it.
    void TearDown() override {
        GameContext::LoadStageDataset();
        FakeBattleFixture::TearDown();
    }

    // What the world map shows of every catalogue stage.
    struct Shown {
        std::string title;
        bool endless;
        bool hasNext;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> Catalogue() {
        std::vector<Shown> shown;
        for (const auto& context : GameContext::GetList()) {
            shown.push_back({context->title, context->IsEndlessMode, bool(context->nextCallback)});
        }
        return shown;
    }
    // The bounds-checked access turns a stage that was never started into an exception instead of
    // a read past the end.
    const GameContext& Started(size_t i) const { return *requests.at(i).context; }
    void Win(size_t i) {
        requests.at(i).onStateChanged(GameState::Standby);
        requests.at(i).onStateChanged(GameState::Win);
    }
};

}  // namespace

TEST_F(EndlessChainsTest, WinsMoveOnFromTheFirstStageAndLeaveTheCatalogueAsItWas) {
    const auto& list = GameContext::GetList();
    const auto before = Catalogue();
    EndlessChains::PlayEndlessMode();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].withLoadingScreen);
    EXPECT_EQ(Started(0).stageId, list[10]->stageId);
    EXPECT_TRUE(Started(0).IsEndlessMode);
    EXPECT_EQ(Started(0).title, "Endless Army");
    EXPECT_TRUE(Started(0).exitCallback);

    Win(0);
    Started(0).nextCallback();  // the stage after the first, not the first again
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Started(1).stageId, list[11]->stageId);
    EXPECT_EQ(Started(1).title, "Endless Army");
    Win(1);
    Started(1).nextCallback();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Started(2).stageId, list[12]->stageId);

    // The started contexts carry their own title and nextCallback, so equality here proves that
    // the chain did not write them into the catalogue's contexts.
    EXPECT_EQ(Catalogue(), before);
}

TEST_F(EndlessChainsTest, ALossReplaysTheStageAndTheLastStageOffersNoNext) {
    const auto& list = GameContext::GetList();
    const int last = static_cast<int>(list.size()) - 1;
    // With last above firstStage, last - 1 is still a stage of the chain, and one win from there
    // reaches the end.
    ASSERT_GT(last, EndlessChains::firstStage);
    EndlessChains::PlayChallenges(last - 1);
    requests[0].onStateChanged(GameState::Lose);
    Started(0).nextCallback();
    EXPECT_EQ(Started(1).stageId, list[static_cast<size_t>(last - 1)]->stageId);
    Win(1);
    Started(1).nextCallback();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Started(2).stageId, list[static_cast<size_t>(last)]->stageId);
    EXPECT_FALSE(Started(2).nextCallback);
}
