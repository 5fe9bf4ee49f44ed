#include "game/stages/BalanceLab.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "game/data/Master.h"
#include "game/stages/BattleStarter.h"
#include "game/stages/WaveLayout.h"

using namespace Project;

namespace {

class FakeBattle : public IBattle {
public:
    void ShowEnemyOptionFunction() override { ++chooserShown; }
    int chooserShown = 0;
};

class BalanceLabTest : public ::testing::Test {
protected:
    void SetUp() override {
        Master::Clear();
        BattleStarter::SetFactory([this](const BattleStarter::Request& request) -> std::shared_ptr<IBattle> {
            requests.push_back(request);
            return battle;
        });
    }
    void TearDown() override {
        BattleStarter::SetFactory(nullptr);
        Engine::Application::targetFrameRate = 60;
        Master::Clear();
    }

    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
    std::vector<BattleStarter::Request> requests;
};

}  // namespace

TEST_F(BalanceLabTest, StartLabPreparesTheDataAndOffersTheEnemyChooser) {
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
    EXPECT_EQ(WaveLayout::WaveCount(*lab.waves), 8);

    // A second lab does not list every unit twice.
    const size_t units = Master::GetTowerMasters().size();
    BalanceLab::StartLab();
    EXPECT_EQ(Master::GetTowerMasters().size(), units);
}

TEST_F(BalanceLabTest, NoBattleFromTheFactoryIsAnError) {
    battle = nullptr;
    EXPECT_THROW(BalanceLab::StartLab(), Engine::Error);
}
