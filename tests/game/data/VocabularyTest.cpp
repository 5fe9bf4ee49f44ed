/*
 * Pins down the game's plain data helpers: the numbers and names of enumerators, parsing and
 * printing them, combining flags, reading family and level from a tower kind, difficulty and
 * reward values, and the maths between world, grid and yaw. The cases share no fixture and mostly
 * compare a pure result with a literal, so a renumbered or renamed enumerator shows up here at
 * once. The last case also needs scene objects, so it clears the current scene before it ends.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/data/AttackKind.h"
#include "game/data/DebuffKind.h"
#include "game/data/EnemyKind.h"
#include "game/data/GameDefinitons.h"
#include "game/data/StageWaveStructure.h"
#include "game/data/TowerBasicKind.h"
#include "game/data/TowerFamily.h"
#include "game/data/TowerKind.h"
#include "game/data/UpgradePathType.h"
#include "game/data/VectorExtensions.h"

namespace Project {
namespace {

TEST(DataVocabulary, NumbersAndNamesAreFixed) {
    EXPECT_EQ(EnumNumber(TowerKind::HyperCannon), 33);
    EXPECT_EQ(EnumNumber(TowerKind::Farm_Large3), 126);
    EXPECT_EQ(EnumNumber(TowerKind::HeroA), 127);
    EXPECT_EQ(EnumNumber(TowerBasicKind::HyperCannon), 15);
    EXPECT_EQ(EnumNumber(EnemyKind::BossMochi), 38);
    EXPECT_EQ(EnumNumber(DebuffKind::None), 1);
    EXPECT_EQ(EnumToString(TowerKind::Cannon_Damage1), "Cannon_Damage1");
    EXPECT_EQ(EnumToString(StageWaveStructure::waves_manually), "waves_manually");
    EXPECT_EQ(EnumToString(UpgradePathType::ToTwo_SmallBranch), "ToTwo_SmallBranch");
    EXPECT_EQ(EnumMembers<TowerKind>::list.size(), 128u);
    // The list must run in number order without gaps, 0 to 127, so that an index can stand for a
    // number.
    for (size_t i = 0; i < EnumMembers<TowerKind>::list.size(); ++i) {
        EXPECT_EQ(EnumNumber(EnumMembers<TowerKind>::list[i].value), static_cast<int>(i));
    }
}

TEST(DataVocabulary, TextRoundTripsAndRejectsUnknowns) {
    EXPECT_EQ(EnumFromName<EnemyKind>("MilkShakeCamo"), EnemyKind::MilkShakeCamo);
    EXPECT_EQ(EnumFromName<EnemyKind>("milkshakecamo"), std::nullopt);
    // Digits are accepted as well as names, but they must belong to a member: the highest number
    // is 127, so 128 is the first one refused.
    EXPECT_EQ(EnumParse<TowerKind>("26"), TowerKind::Cannon_Range1);
    EXPECT_EQ(EnumParse<TowerKind>("128"), std::nullopt);
    EXPECT_EQ(EnumParse<TowerKind>(""), std::nullopt);
    EXPECT_EQ(EnumParse<AttackKind>("0"), std::nullopt);
    // A value without a name prints as its bare number instead of failing.
    EXPECT_EQ(EnumToString(static_cast<TowerKind>(500)), "500");
}

TEST(DataVocabulary, FlagEnumerationsCombine) {
    DebuffKind both = DebuffKind::Slow | DebuffKind::Burning;
    // 10 is 2 + 8, so the pair does not touch the bit of None, whose number is 1.
    EXPECT_EQ(EnumNumber(both), 10);
    EXPECT_TRUE(HasFlag(both, DebuffKind::Burning));
    EXPECT_FALSE(HasFlag(both, DebuffKind::Stun));
    EXPECT_EQ(EnumToString(both), "Slow|Burning");
    EXPECT_EQ(EnumParse<DebuffKind>("Slow|Burning"), both);
    EXPECT_EQ(EnumParse<DebuffKind>("10"), both);
    // One unknown name rejects the whole text; the valid Slow is not returned alone.
    EXPECT_EQ(EnumParse<DebuffKind>("Slow|Fire"), std::nullopt);
    EXPECT_EQ(EnumParse<DebuffKind>("64"), std::nullopt);
    EXPECT_EQ(EnumParse<AttackKind>("Sharp|Blunt"), static_cast<AttackKind>(6));
}

TEST(DataVocabulary, FamilyAndLevelFollowTheName) {
    EXPECT_EQ(TowerBasicKindOf(TowerKind::HyperCannon_Speed), TowerBasicKind::HyperCannon);
    EXPECT_EQ(TowerBasicKindOf(TowerKind::Farm_Large2), TowerBasicKind::Farm);
    // A number outside the enumeration gives no family at all, not a default one.
    EXPECT_EQ(TowerBasicKindOf(static_cast<TowerKind>(-1)), std::nullopt);
    // The level is the digit at the end of the name. Without one it is 0, for a plain tower and
    // for a suffix such as _Damage alike.
    EXPECT_EQ(TowerLevelOf(TowerKind::Dancer_Hybrid3), 3);
    EXPECT_EQ(TowerLevelOf(TowerKind::Dancer), 0);
    EXPECT_EQ(TowerLevelOf(TowerKind::HyperCannon_Damage), 0);
}

TEST(DataDefinitions, DifficultySelectsMultipliers) {
    EXPECT_FLOAT_EQ(GameDefinitons::GetModeStatusMultiplier(1).EnemyLifeMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(GameDefinitons::GetModeStatusMultiplier(2).EnemySpeedMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(GameDefinitons::GetModeStatusMultiplier(-1).EnemyLifeMultiplier, 0.5f);
    // Addresses are compared, so each of these modes must yield the shared normal multiplier
    // itself and not an equal copy.
    for (int other : {0, 3, -2, 100}) {
        EXPECT_EQ(&GameDefinitons::GetModeStatusMultiplier(other), &GameDefinitons::NormalModeMultiplier);
    }
    // The fraction is dropped: rounding would give 80.
    EXPECT_EQ(GameDefinitons::KillReward(100.0f), 79);  // 2 x 100^0.8 = 79.6
    EXPECT_EQ(GameDefinitons::WaveReward(555), 155);
}

TEST(DataVectorExtensions, GridFromWorldRoundsTiesToEven) {
    struct Case {
        float world;
        int tile;
    };
    // A tile is 1.5 world units wide, so 2.25 is tile 1.5 and goes to the even 2, while 3.75 is
    // tile 2.5 and also goes to 2. The same holds below zero: -3.75 is -2.5 and becomes -2. 1.6 is
    // no tie and simply goes to the nearest tile, 1.
    for (Case c : {Case{2.25f, 2}, Case{3.75f, 2}, Case{5.25f, 4}, Case{-0.75f, 0}, Case{-3.75f, -2},
                   Case{-2.25f, -2}, Case{1.6f, 1}, Case{-1.6f, -1}, Case{0.0f, 0}}) {
        // The height of 7 must have no influence on the tile.
        glm::ivec2 grid = VectorExtensions::ToVector2InYPlaneScaled({c.world, 7.0f, c.world});
        EXPECT_EQ(grid.x, c.tile) << c.world;
        EXPECT_EQ(grid.y, c.tile) << c.world;
    }
    EXPECT_EQ(VectorExtensions::ToVector3InYPlaneScaled({2, -3}), glm::vec3(3.0f, 0.0f, -4.5f));
    EXPECT_EQ(VectorExtensions::ToVector3InYPlane({2, -3}), glm::vec3(2.0f, 0.0f, -3.0f));
}

TEST(DataVectorExtensions, YawFacesTheTarget) {
    // Yaw 0 looks along +z and 90 along +x. The target stands higher as well, which must not
    // change the yaw.
    EXPECT_FLOAT_EQ(VectorExtensions::GetEulerAnglesInYPlane({1, 0, 1}, {1, 5, 4}).y, 0.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::GetEulerAnglesInYPlane({1, 0, 1}, {3, 0, 1}).y, 90.0f);
    // With both points equal there is no direction to face; the expected answer is still a
    // definite 90, not NaN.
    EXPECT_FLOAT_EQ(VectorExtensions::GetEulerAnglesInYPlane({1, 0, 1}, {1, 0, 1}).y, 90.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::GetEulerAnglesInYPlane({0, 0, 0}, {-1, 0, 0}).y, -90.0f);

    auto& unit = Engine::GameObject::Create("unit");
    auto& enemy = Engine::GameObject::Create("enemy");
    // The enemy is raised by 2, so the zero forward.y below proves that the unit turns without
    // tilting.
    enemy.transform().SetPosition({0, 2, 4});
    VectorExtensions::LookAtObjectInYPlane(unit.transform(), enemy.transform());
    glm::vec3 forward = unit.transform().forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
    VectorExtensions::LookAtObjectInYPlane(unit.transform(), glm::vec3(3, 9, 0));
    EXPECT_NEAR(unit.transform().forward().x, 1.0f, 1e-5f);
    Engine::Scene::Current().Clear();
}

}  // namespace
}  // namespace Project
