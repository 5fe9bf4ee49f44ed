/*
 * Checks the map status effects: finding the entry for a terrain theme, choosing the effects that
 * reach a tower or an enemy, and applying them to its attributes. Dataset and resource cache are
 * shared statics, so the fixture points the resource root at a fixture folder and drops both
 * before a test uses them. Enemy effects pass through IMapDebuff, whose Subscribe ends in the
 * OnBuff or OnDebuff of a small test enemy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/IMapDebuff.h"
#include "game/data/MapStatusEffectDataset.h"

namespace Project {
namespace {

class DataMapStatusEffect : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is kept before UseRoot replaces it, so that TearDown can put it back.
        previousRoot = Engine::Resources::Root();
        UseRoot("registry");
    }
    void TearDown() override {
        MapStatusEffectDataset::Reset();
        Engine::Resources::SetRoot(previousRoot);
        Engine::Resources::ClearCache();
    }
    static void UseRoot(const std::string& name) {
        // All three steps belong together: the cache may hold files read from the old root, and
        // the shared dataset may have been built from them.
        Engine::Resources::SetRoot(std::string(ZENKEL_FIXTURES_DIR) + "/data/" + name);
        Engine::Resources::ClearCache();
        MapStatusEffectDataset::Reset();
    }

    std::filesystem::path previousRoot;
};

TEST_F(DataMapStatusEffect, ThemeLookupTakesTheFirstEntryAndLogsAMissingOne) {
    auto ice = MapStatusEffectDataset::EffectStatusInMap(TerrainTheme::Ice);
    ASSERT_TRUE(ice);
    EXPECT_EQ(ice->TowerStatusEffectDatas.size(), 2u);

    std::vector<std::string> lines;
    // The sink holds a reference to the local lines.
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(MapStatusEffectDataset::EffectStatusInMap(TerrainTheme::Jungle), nullptr);
    // The old sink goes back before the first ASSERT, which may leave the function early;
    // otherwise later log lines would be written to a vector that no longer exists.
    Engine::Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[GameContext][GetEffectStatusInMap] effectStatus is Null");
}

TEST_F(DataMapStatusEffect, MissingAssetGivesAnEmptyDatasetThatLoadsOnceItAppears) {
    UseRoot("none");
    auto empty = MapStatusEffectDataset::Shared();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->MapStatusEffectDatas.empty());
    // UseRoot is not called here because it would also reset the dataset. Without the reset, the
    // two entries show that an empty dataset from a missing asset is not kept as the final one.
    Engine::Resources::SetRoot(std::string(ZENKEL_FIXTURES_DIR) + "/data/registry");
    Engine::Resources::ClearCache();
    EXPECT_EQ(MapStatusEffectDataset::Shared()->MapStatusEffectDatas.size(), 2u);
}

TEST_F(DataMapStatusEffect, UnitsMatchByAppearanceOrKindAndFarmsNever) {
    auto ice = MapStatusEffectDataset::EffectStatusInMap(TerrainTheme::Ice);
    // The appearance-matched buff reaches any kind that looks like a cannon.
    EXPECT_EQ(ice->EffectsOnTower(TowerKind::Sniper, TowerKind::Cannon).size(), 1u);
    // The first argument is the kind and the second the appearance. A Cannon that looks like a
    // Sniper gets nothing, while Cannon_Damage1 that looks like a Cannon gets two effects. A Farm
    // gets none, whatever it looks like.
    EXPECT_TRUE(ice->EffectsOnTower(TowerKind::Cannon, TowerKind::Sniper).empty());
    EXPECT_EQ(ice->EffectsOnTower(TowerKind::Cannon_Damage1, TowerKind::Cannon).size(), 2u);
    EXPECT_TRUE(ice->EffectsOnTower(TowerKind::Farm, TowerKind::Cannon).empty());

    TowerAttributeData attributes;
    attributes.strength = 10.0f;
    attributes.attacksPerSecond = 2.0f;
    attributes.debuffGrade = 1.0f;
    for (const TowerStatusEffectData* effect :
         ice->EffectsOnTower(TowerKind::Cannon_Damage1, TowerKind::Cannon)) {
        effect->Type == StatusEffectType::Buff ? effect->Buff(attributes) : effect->Debuff(attributes);
    }
    // The buff raises strength by half, 10 to 15, and the debuff takes a quarter off the attack
    // rate, 2 to 1.5.
    EXPECT_FLOAT_EQ(attributes.strength, 15.0f);
    EXPECT_FLOAT_EQ(attributes.attacksPerSecond, 1.5f);

    TowerStatusEffectData enhance;
    enhance.TowerStatusAffect = TowerStatusAffect::EffectEnhance;
    enhance.StatusEffectAmount = 0.5f;
    // EffectEnhance works only as a buff: Debuff leaves the grade at 1, and Buff then takes it to
    // 1.5.
    enhance.Debuff(attributes);
    EXPECT_FLOAT_EQ(attributes.debuffGrade, 1.0f);
    enhance.Buff(attributes);
    EXPECT_FLOAT_EQ(attributes.debuffGrade, 1.5f);
}

// A minimal enemy: how an implementer of IMapDebuff is expected to wire the records in.
class TestEnemy : public IMapDebuff {
public:
    // The cast to a reference throws std::bad_cast when the record is not an enemy effect, so a
    // tower record cannot be applied unnoticed.
    void OnBuff(const StatusEffectData& data) override {
        dynamic_cast<const EnemyStatusEffectData&>(data).Buff(stats);
    }
    void OnDebuff(const StatusEffectData& data) override {
        dynamic_cast<const EnemyStatusEffectData&>(data).Debuff(stats);
    }
    // Starts with 100 health, a speed of 2 and no ailment factors; the numbers expected below
    // build on these.
    EnemyMapStats stats{100.0f, 2.0f, {}};
};

TEST_F(DataMapStatusEffect, EnemyEffectsStackOrReplaceAsTheyShould) {
    auto ice = MapStatusEffectDataset::EffectStatusInMap(TerrainTheme::Ice);
    TestEnemy mochi;
    for (const EnemyStatusEffectData* effect : ice->EffectsOnEnemy(EnemyKind::Mochi)) {
        mochi.Subscribe(*effect);
    }
    // The buffs multiply, 100 x 1.1 x 1.1 = 121, where adding them would give 120. Speed falls by
    // a fifth, from 2 to 1.6.
    EXPECT_FLOAT_EQ(mochi.stats.maxHealth, 121.0f);  // two 10 % buffs
    EXPECT_FLOAT_EQ(mochi.stats.maxSpeed, 1.6f);     // the all-enemy debuff
    EXPECT_EQ(ice->EffectsOnEnemy(EnemyKind::Zenkel).size(), 1u);

    EnemyStatusEffectData resist;
    resist.EnemyStatusAffect = EnemyStatusAffect::EffectResistance;
    resist.EnemyEffectBonusKind = DebuffKind::Freeze;
    resist.StatusEffectAmount = 0.3f;
    mochi.Subscribe(resist);
    // A resistance of 0.3 leaves a factor of 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(mochi.stats.ailmentFactors.at(DebuffKind::Freeze), 0.7f);
    resist.Type = StatusEffectType::Debuff;
    mochi.Subscribe(resist);
    // The debuff replaces the earlier factor with 1 + 0.3. Stacking on 0.7 would give 1.0 by
    // adding or 0.91 by multiplying.
    EXPECT_FLOAT_EQ(mochi.stats.ailmentFactors.at(DebuffKind::Freeze), 1.3f);
    mochi.Unsubscribe();
    // Unsubscribing does not undo what was already applied to the stats.
    EXPECT_FLOAT_EQ(mochi.stats.maxHealth, 121.0f);
}

}  // namespace
}  // namespace Project
