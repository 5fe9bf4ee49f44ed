#include <gtest/gtest.h>

#include "game/towers/HitterView.h"
#include "game/towers/ProjectileView.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

struct ShotCase {
    std::vector<std::string> path;  // the family's first kind and the upgrades to the one that fires
    const char* shot;               // the template its first attack takes from the pool
    float reach;                    // a sweep's reach over the unit's radius; 0 for shots
};

class UnitShotsTest : public TowerTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    // The first shot or sweep out on the board.
    HittableViewBase* FirstShot(GameView& battle) {
        for (auto* shot : battle.gameObject().GetComponentsInChildren<HittableViewBase>(false)) {
            if (shot->IsHandedOut() &&
                (dynamic_cast<ProjectileView*>(shot) || dynamic_cast<HitterView*>(shot))) {
                return shot;
            }
        }
        return nullptr;
    }
};

// Each level's attack carries its hits on the object its kind calls for.
TEST_P(UnitShotsTest, TheFirstAttackTakesItsKindsShot) {
    GameView& battle = Battle(100000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    const auto& path = GetParam().path;
    TowerView& unit = Place(battle, path.front(), at, std::vector<std::string>(path.begin() + 1, path.end()));
    const glm::ivec2 tile = RouteBeside(battle, at);
    if (unit.NeedsFixedTarget()) {
        ASSERT_TRUE(Run("target " + At(at) + " " + At(tile)));
    }
    StartQuietWave(battle);
    Boss(battle, tile);
    HittableViewBase* shot = nullptr;
    RunUntil([&] { return (shot = FirstShot(battle)) != nullptr; }, 300);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->gameObject().name, GetParam().shot);
    if (auto* sweep = dynamic_cast<HitterView*>(shot)) {
        EXPECT_NEAR(sweep->Reach(), GetParam().reach * unit.Attributes().radius, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnitShotsTest,
    ::testing::Values(
        ShotCase{{"Cannon", "Cannon_Damage1"}, "ProjectileView_Bullet", 0.0f},
        ShotCase{
            {"Cannon", "Cannon_Damage1", "Cannon_Range1", "Cannon_Range2"}, "ProjectileView_Shell", 0.0f},
        // The flame sweeps the unit's own reach, not half as far again.
        ShotCase{{"Cannon", "Cannon_Speed1", "Cannon_Fire1", "Cannon_Fire2"}, "HitterView", 1.0f},
        ShotCase{{"Mortar", "Mortar_Damage1", "Mortar_Damage2"}, "ProjectileView_Toast_Large", 0.0f},
        ShotCase{{"Mortar", "Mortar_Speed1", "Mortar_Speed2"}, "ProjectileView_Toast", 0.0f},
        ShotCase{{"Warrior"}, "HitterView", 1.5f},
        ShotCase{{"Warrior", "Warrior_Damage1", "Warrior_Range1"}, "ProjectileView_Knife", 0.0f},
        ShotCase{{"Warrior", "Warrior_Damage1", "Warrior_Range1", "Warrior_Range2"},
                 "ProjectileView_Knife2",
                 0.0f}));

}  // namespace
