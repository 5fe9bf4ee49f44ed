/*
 * Runs the data asset checks over the shipped data, which must give no problems, and over broken
 * fixture files, which must give a known message for each planted fault. The checks collect their
 * findings in a ValidationReport instead of stopping at the first, so one file can hold many
 * faults. Messages are matched by substring. One test reads the enemy dataset itself and compares
 * each doll with the normal enemy of the same kind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <algorithm>

#include "engine/resources/Resources.h"
#include "game/data/DataAssetChecks.h"
#include "game/data/DataReader.h"
#include "game/data/EnemyDataset.h"

namespace Project {
namespace {

// Parsing throws when the file is absent or malformed, so a bad fixture fails the test instead of
// passing as empty data. The ordered type keeps the keys in file order.
nlohmann::ordered_json Fixture(const std::string& name) {
    std::ifstream file(std::string(ZENKEL_FIXTURES_DIR) + "/data/broken/" + name);
    return nlohmann::ordered_json::parse(file);
}

::testing::AssertionResult Reports(const ValidationReport& report, const std::string& text) {
    // A match anywhere in a problem is enough, so expected texts may leave out the asset path in
    // front.
    for (const std::string& problem : report.Problems()) {
        if (problem.find(text) != std::string::npos) {
            return ::testing::AssertionSuccess();
        }
    }
    // The failure lists every problem found, so a changed wording can be seen next to the text
    // that was expected.
    auto failure = ::testing::AssertionFailure() << "no problem contains \"" << text << "\"; got:";
    for (const std::string& problem : report.Problems()) {
        failure << "\n  " << problem;
    }
    return failure;
}

TEST(DataAssetChecks, ShippedDataPasses) {
    ValidationReport report;
    CheckDataAssets(report);
    // Each problem becomes a failure of its own, so one run shows them all.
    for (const std::string& problem : report.Problems()) {
        ADD_FAILURE() << problem;
    }
}

TEST(DataAssetChecks, BrokenTowerDatasetNamesEachFault) {
    ValidationReport report;
    CheckTowerDataset(Fixture("TowerDataset.json"), "Data/TowerDataset", report);
    // A record is named by list, index and kind. Where the kind itself cannot be read only the
    // index is left, as in towers_Cannon[0]. The faults cover unreadable kinds, successor loops, a
    // kind shared by two trees, perk ids and a kind without any record.
    for (const char* expected : {
             "Data/TowerDataset [towers_Cannon[0]]: kind: unknown TowerKind \"Canon\"",
             "[towers_Warrior[2]]: kind: unknown TowerKind 200",
             "[towers_Warrior[1] Warrior_Damage1]: successor Warrior leads back to itself",
             "[towers_Hammerer[2] Hammerer_Damage1]: reachable from two base kinds, Hammerer and HipAttacker",
             "[towers_Hammerer[1] HipAttacker]: successors: unknown TowerKind \"Hammerer_Damage9\"",
             "[towers_Hammerer[0] Hammerer]: attacksPerSecond must be positive",
             "[towers_Cannon[1] Cannon_Damage1]: perk id 1 is not unique",
             "[towers_Cannon[1] Cannon_Damage1]: perk 1 offers unknown perk 7",
             "Data/TowerDataset: no record for Sniper",
         }) {
        // EXPECT lets the loop go on, so one run shows every message that is missing.
        EXPECT_TRUE(Reports(report, expected));
    }
}

TEST(DataAssetChecks, BrokenEnemyDatasetNamesEachFault) {
    ValidationReport report;
    CheckEnemyDataset(Fixture("EnemyDataset.json"), "Data/EnemyDataset", report);
    // The large numbers are chosen around 32 bits: 4294967296 would become 0 and 4294967298 would
    // become 2 if the upper bits were dropped, and both could then pass for valid values. Likewise
    // 2.7 must be refused and not cut to 2.
    for (const char* expected : {
             "[enemies_EnemyMaster[0]]: kind: unknown EnemyKind \"Zenkle\"",
             "[enemies_EnemyMaster[1] ZenkelMetal]: tolerance of Sharp must be positive",
             "[enemies_EnemyMaster[2] ZenkelFrag]: reborn kind Fries has no record",
             "[enemies_EnemyMaster[3] MochiElite]: reborn chain comes back to MochiElite",
             "[enemies_EnemyMaster]: no record for BossMochi",
             "[enemies_DollMaster]: no record for Zenkel",
             "[enemies_DollMaster[0] EggBlack]: Blunt is both a weakness and a tolerance",
             // Numbers are read strictly: no other type, nothing the field cannot hold.
             "[enemies_DollMaster[1] Egg]: life: expected a number from",
             "[enemies_DollMaster[1] Egg]: speed: expected a number from",
             "[enemies_DollMaster[1] Egg]: penalty: expected a whole number from -2147483648 to 2147483647, "
             "found 2.7",
             "[enemies_DollMaster[1] Egg]: powerRank: expected a whole number from -2147483648 to "
             "2147483647, found "
             "4294967296",
             "[enemies_DollMaster[1] Egg]: rebornNumber: expected a whole number",
             "[enemies_DollMaster[2]]: kind: unknown EnemyKind 4294967298",
         }) {
        EXPECT_TRUE(Reports(report, expected));
    }
}

TEST(DataAssetChecks, ShippedDollsAreTougherAndSlowerForTheSameCoins) {
    const auto json = Engine::Resources::LoadJson("Data/EnemyDataset");
    ASSERT_TRUE(json);
    ValidationReport report;
    DataReader reader("Data/EnemyDataset", &report);
    const EnemyDataset dataset = EnemyDataset::Read(*json, reader);
    // Equal sizes, together with the lookup below, catch a normal enemy that was added without its
    // doll.
    ASSERT_EQ(dataset.enemies_DollMaster.size(), dataset.enemies_EnemyMaster.size());
    for (const EnemyInfo& doll : dataset.enemies_DollMaster) {
        auto normal = std::find_if(dataset.enemies_EnemyMaster.begin(), dataset.enemies_EnemyMaster.end(),
                                   [&](const EnemyInfo& info) { return info.kind == doll.kind; });
        // This must be an ASSERT, since the lines below dereference the iterator.
        ASSERT_NE(normal, dataset.enemies_EnemyMaster.end()) << EnumToString(doll.kind);
        EXPECT_GT(doll.life, normal->life) << EnumToString(doll.kind);
        EXPECT_LT(doll.speed, normal->speed) << EnumToString(doll.kind);
        // Life times bounty bonus stays the same within 1 % of the normal life. If the normal
        // enemy has 100 life and a bonus of 1, a doll with 200 life needs a bonus between 0.495
        // and 0.505.
        EXPECT_NEAR(doll.life * doll.bountyBonus, normal->life * normal->bountyBonus, 0.01f * normal->life)
            << EnumToString(doll.kind);
    }
}

TEST(DataAssetChecks, BrokenMapEffectsNameEachFault) {
    ValidationReport report;
    CheckMapStatusEffectDataset(Fixture("MapStatusEffect.json"), "Data/MapStatusEffect", report);
    // A Health debuff is a share of the enemy's life, so an amount of 1 would take all of it; the
    // check wants less than 1.
    for (const char* expected : {
             "[MapStatusEffectDatas[0]]: TerrainTheme: unknown TerrainTheme \"Desert\"",
             "[MapStatusEffectDatas[1] Ice]: TowerStatusEffectDatas[0]: StatusEffectAmount must be at least "
             "0",
             "[MapStatusEffectDatas[1] Ice]: EnemyStatusEffectDatas[1]: a Health debuff of 1 leaves the "
             "enemies no life; it must be below 1",
             "Data/MapStatusEffect: no entry for theme Jungle",
         }) {
        EXPECT_TRUE(Reports(report, expected));
    }
    // The slow debuff and the health buff beside it are sound.
    for (const char* sound : {"EnemyStatusEffectDatas[0]", "EnemyStatusEffectDatas[2]"}) {
        // These two entries sit on either side of the faulty index 1, so this also shows that one
        // bad entry does not taint its neighbours.
        EXPECT_FALSE(Reports(report, sound));
    }
}

}  // namespace
}  // namespace Project
