#include "game/stages/EndlessChains.h"

#include <gtest/gtest.h>

#include "game/stages/GameContext.h"
#include "tests/game/stages/FakeBattleFixture.h"

using namespace Project;

namespace {

class EndlessChainsTest : public FakeBattleFixture {
protected:
    // The chains change the shared catalogue contexts; later tests get fresh ones.
    void TearDown() override {
        GameContext::LoadStageDataset();
        FakeBattleFixture::TearDown();
    }
};

}  // namespace

TEST_F(EndlessChainsTest, EachWinMovesNextToTheFollowingStage) {
    EndlessChains::PlayEndlessMode();
    const auto& list = GameContext::GetList();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].context, list[10]);
    EXPECT_TRUE(requests[0].withLoadingScreen);
    EXPECT_TRUE(list[10]->IsEndlessMode);
    EXPECT_EQ(list[10]->title, "Endless Army");
    EXPECT_TRUE(list[10]->exitCallback);

    list[10]->nextCallback();  // the endless battle's "next" replays stage 10 as a chain
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].context, list[10]);
    requests[1].onStateChanged(GameState::Standby);
    requests[1].onStateChanged(GameState::Win);
    list[10]->nextCallback();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].context, list[11]);
    EXPECT_EQ(list[11]->title, "Endless Army");
    EXPECT_FALSE(list[11]->IsEndlessMode);
}
