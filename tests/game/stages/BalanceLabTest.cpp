/*
 * Checks that starting the balance lab loads the master data, requests a battle with the lab's own
 * context and shows the enemy chooser, using the fake battle from the fixture.
 */
#include "game/stages/BalanceLab.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "game/data/Master.h"
#include "game/stages/WaveLayout.h"
#include "tests/game/stages/FakeBattleFixture.h"

using namespace Project;

namespace {

class BalanceLabTest : public FakeBattleFixture {
protected:
    void SetUp() override {
        FakeBattleFixture::SetUp();
        // Starts with no master data, so finding it later proves that StartLab loaded it.
        Master::Clear();
    }
    void TearDown() override {
        // The frame rate is global and the tests change it, so it is put back.
        Engine::Application::targetFrameRate = 60;
        Master::Clear();
        FakeBattleFixture::TearDown();
    }
};

}  // namespace

TEST_F(BalanceLabTest, StartLabPreparesTheDataAndOffersTheEnemyChooser) {
    // Starting from a different value makes the expected 60 a real change.
    Engine::Application::targetFrameRate = 30;
    EXPECT_EQ(BalanceLab::StartLab(), battle);
    EXPECT_EQ(Engine::Application::targetFrameRate, 60);
    EXPECT_TRUE(Master::EnemyData());
    EXPECT_TRUE(Master::TowerData());
    EXPECT_EQ(battle->chooserShown, 1);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].withLoadingScreen);
    const GameContext& lab = *requests[0].context;
    EXPECT_EQ(lab.terrainFile, "lab");
    EXPECT_EQ(lab.life, 100000000);
    EXPECT_EQ(lab.money, 1000000000);
    EXPECT_TRUE(lab.IsInfinityStage);
    EXPECT_TRUE(lab.IsStatisticTowerDamage);
    ASSERT_TRUE(lab.waves);
    EXPECT_EQ(lab.waves->size(), 35u);
    // Entries and waves are different counts: the 35 entries form 8 waves.
    EXPECT_EQ(WaveLayout::WaveCount(*lab.waves), 8);

    // A second lab does not list every unit twice.
    const size_t units = Master::GetTowerMasters().size();
    BalanceLab::StartLab();
    EXPECT_EQ(Master::GetTowerMasters().size(), units);
}

TEST_F(BalanceLabTest, NoBattleFromTheFactoryIsAnError) {
    // With no battle to hand out, StartLab must throw instead of returning null.
    battle = nullptr;
    EXPECT_THROW(BalanceLab::StartLab(), Engine::Error);
}
