/*
 * Checks the Master registry of towers, supporters and enemies: lookups, successor trees, perks,
 * prices, damage scaling and the list of known enemies. Master, the resource root and the doll
 * switch are global state, so the fixture sets them up before each test and puts them back
 * afterwards. Towers need an explicit load, and a second load appends to the first. The last test
 * leaves the fixture aside and walks the enum members over the shipped data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDefinitons.h"
#include "game/data/Master.h"

namespace Project {
namespace {

// The registry over the small dataset of tests/fixtures/data/registry.
class DataMaster : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = Engine::Resources::Root();
        // Root and cache change before the load, so that the records come from the fixture folder.
        // Clear comes first as well, because loading appends and records left by another test
        // would be found first.
        Engine::Resources::SetRoot(std::string(ZENKEL_FIXTURES_DIR) + "/data/registry");
        Engine::Resources::ClearCache();
        Master::Clear();
        Master::LoadTowerMasterDataset();
    }
    void TearDown() override {
        // The doll switch is reset here even though one test alone sets it, so a failed ASSERT
        // there cannot leave it on.
        GameDefinitons::doll = false;
        Master::Clear();
        Engine::Resources::SetRoot(previousRoot);
        Engine::Resources::ClearCache();
    }

    // Returns the text of an Engine::Error, or "no error" when the call returns normally.
    // Exceptions of other types pass through and fail the test.
    static std::string MessageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const Engine::Error& error) {
            return error.what();
        }
        return "no error";
    }

    // The resource root found at SetUp, restored by TearDown.
    std::filesystem::path previousRoot;
};

TEST_F(DataMaster, RootSearchFollowsPredecessors) {
    // The search climbs from a kind to the record that names it as successor until none does, so a
    // base kind answers itself.
    EXPECT_EQ(Master::GetRootTower(TowerKind::Cannon_Damage3), TowerKind::Cannon);
    EXPECT_EQ(Master::GetRootTower(TowerKind::Cannon), TowerKind::Cannon);
    // A supporter's successor is found through the supporter records too.
    EXPECT_EQ(Master::GetRootTower(TowerKind::Farm_Large1), TowerKind::Farm);
    // A kind with no record and no predecessor is its own root.
    EXPECT_EQ(Master::GetRootTower(TowerKind::Sniper), TowerKind::Sniper);
}

TEST_F(DataMaster, LookupsFindTheFirstRecordOrFailWithTheKindsName) {
    EXPECT_EQ(Master::GetTowerMaster(TowerKind::Cannon).name, "Cannon");
    EXPECT_EQ(Master::GetITowerMaster(TowerKind::Farm).name, "Farm");
    // Farm is a supporter: GetITowerMaster finds it, but GetTowerMaster looks among the attacking
    // towers alone and throws.
    EXPECT_EQ(MessageOf([] { Master::GetTowerMaster(TowerKind::Farm); }), "Can't find master data: Farm");
    EXPECT_EQ(MessageOf([] { Master::GetITowerMaster(TowerKind::Sniper); }),
              "Can't find master data: Sniper");

    std::vector<const ITowerMaster*> all = Master::GetTowerMasters();
    ASSERT_EQ(all.size(), 6u);
    // Supporters come after the towers in the joined list.
    EXPECT_EQ(all.back()->kind, TowerKind::Farm);

    // Loading again appends; lookups still answer the first record and references stay valid.
    const TowerMaster& first = Master::GetTowerMaster(TowerKind::Cannon);
    Master::LoadTowerMasterDataset();
    EXPECT_EQ(Master::GetTowerMasters().size(), 12u);
    // Addresses are compared, not contents: a reference taken before the second load must still
    // point at the record that lookups return.
    EXPECT_EQ(&Master::GetTowerMaster(TowerKind::Cannon), &first);
}

TEST_F(DataMaster, AppearanceDefaultsToTheKindAndBlockedKindsAreKnown) {
    EXPECT_EQ(Master::GetTowerMaster(TowerKind::Cannon_Damage1).appearance, TowerKind::Cannon_Damage1);
    EXPECT_TRUE(Master::IsBlockedTower(TowerKind::Cannon_Damage3));
    EXPECT_FALSE(Master::IsBlockedTower(TowerKind::Cannon));
}

TEST_F(DataMaster, AttributesAddPerksInOrder) {
    const TowerMaster& cannon = Master::GetTowerMaster(TowerKind::Cannon);
    // Without perks the attributes are the base ones unchanged.
    EXPECT_EQ(cannon.GetAttributes({}), cannon.baseAttributes);
    EXPECT_FLOAT_EQ(cannon.GetAttributes({}).criticalPerSecond, 0.25f);

    // Perk 1 and perk 2 are taken along with an id that has no record.
    TowerAttributeData taken = cannon.GetAttributes({1, 2, 42});
    EXPECT_FLOAT_EQ(taken.strength, 10.0f);  // 8 + 2; id 42 adds nothing
    EXPECT_FLOAT_EQ(taken.radius, 6.0f);
    EXPECT_EQ(taken.penetration, 2);  // the first perk 2, not its duplicate
    EXPECT_TRUE(taken.canDetectCamo);
    // The debuff kinds are bit flags, so the set of two is the sum of their numbers, 8 + 2.
    EXPECT_EQ(EnumNumber(taken.debuffKind), 10);  // Slow | Burning
    EXPECT_FLOAT_EQ(taken.attacksPerSecond, 0.5f);
}

TEST_F(DataMaster, PerkOfferValueAndSellPrice) {
    const TowerMaster& cannon = Master::GetTowerMaster(TowerKind::Cannon);
    // Reduces the offered perks to their ids, in the order offered, so that they compare with
    // plain lists.
    auto ids = [](const std::vector<const TowerPerkData*>& perks) {
        std::vector<int> out;
        for (const TowerPerkData* perk : perks) {
            out.push_back(perk->perkID);
        }
        return out;
    };
    // Perks open step by step: first 1 alone, then a choice of 2 or 3, and after either choice
    // nothing more.
    EXPECT_EQ(ids(cannon.OfferedPerks({})), std::vector<int>{1});
    EXPECT_EQ(ids(cannon.OfferedPerks({1})), (std::vector<int>{2, 3}));
    EXPECT_TRUE(ids(cannon.OfferedPerks({1, 2})).empty());
    // With perk 1 taken, 80 coins are just enough for an offered perk and 79 are not. Money does
    // not help when nothing is on offer, as after perks 1 and 3.
    EXPECT_TRUE(cannon.CanTakePerk({1}, 80));
    EXPECT_FALSE(cannon.CanTakePerk({1}, 79));
    EXPECT_FALSE(cannon.CanTakePerk({1, 3}, 100000));

    // A kind whose perks are none by default offers nothing and never shows the upgrade icon.
    const TowerMaster& heavy = Master::GetTowerMaster(TowerKind::Cannon_Damage1);
    EXPECT_TRUE(heavy.OfferedPerks({}).empty());
    EXPECT_FALSE(heavy.CanTakePerk({}, 100000));

    EXPECT_EQ(cannon.ValueWith({1, 2}), 230);
    // The sell price is 70 % of the value including the perks: 230 x 0.7 = 161.
    EXPECT_EQ(cannon.SellPriceWith({1, 2}), 161);
    EXPECT_EQ(heavy.SellPriceWith({}), 56);  // 70 % of 80 exactly, no float loss
    // A supporter without perks sells for nothing here.
    EXPECT_EQ(Master::GetITowerMaster(TowerKind::Farm).SellPriceWith({}), 0);
}

TEST_F(DataMaster, EnemyRecordsConvertWithFirstEntryWinning) {
    auto metal = Master::GetEnemyMaster(EnemyKind::ZenkelMetal);
    ASSERT_TRUE(metal);
    EXPECT_FLOAT_EQ(metal->tolerances.at(AttackKind::Sharp), 2.0f);
    // A tolerance divides the damage, 10 / 2 = 5, and a weakness multiplies it by 1.5, so Liquid
    // does 15. Blunt is listed as both and only the tolerance counts; Normal is neither and stays
    // at 10.
    EXPECT_FLOAT_EQ(metal->ScaleDamage(AttackKind::Sharp, 10.0f), 5.0f);
    EXPECT_FLOAT_EQ(metal->ScaleDamage(AttackKind::Blunt, 10.0f), 5.0f);  // tolerated beats weak
    EXPECT_FLOAT_EQ(metal->ScaleDamage(AttackKind::Liquid, 10.0f), 15.0f);
    EXPECT_FLOAT_EQ(metal->ScaleDamage(AttackKind::Normal, 10.0f), 10.0f);
    EXPECT_EQ(metal->resistance, (std::vector<DebuffKind>{DebuffKind::Poison, DebuffKind::Stun}));
    EXPECT_EQ(metal->mustAttackedByTowers, std::vector<TowerBasicKind>{TowerBasicKind::Sniper});
    EXPECT_EQ(metal->penalty, 1);
    EXPECT_FLOAT_EQ(metal->bountyBonus, 1.0f);
    EXPECT_FLOAT_EQ(metal->rarity, 1.0f);
    EXPECT_FALSE(metal->wave.has_value());

    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::Zenkel)->name, "Zenkel");
    EXPECT_TRUE(Master::GetEnemyMaster(EnemyKind::Zenkel)->isAntiKnockback);
    // An enemy without a record gives a null pointer, where a tower lookup throws.
    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::BossMochi), nullptr);
}

TEST_F(DataMaster, TierColoursByRank) {
    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::ZenkelMetal)->GetTierColor(),
              *Engine::TryParseHtmlString("#FF5151"));
    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::Zenkel)->GetTierColor(),
              *Engine::TryParseHtmlString("#B9C9DB"));
    // Ranks outside the colour table, on either side, fall back to white.
    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::Egg)->GetTierColor(), Engine::Color::white());    // rank 0
    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::Fries)->GetTierColor(), Engine::Color::white());  // rank 8
}

TEST_F(DataMaster, DollListKeepsRankOneAndNoKnockBackImmunity) {
    // The switch takes effect without another load by the test; enemy lookups then use the doll
    // list.
    GameDefinitons::doll = true;
    ASSERT_EQ(Master::GetEnemyMasters().size(), 1u);
    auto plush = Master::GetEnemyMaster(EnemyKind::Zenkel);
    EXPECT_EQ(plush->name, "Plush Zenkel");
    EXPECT_EQ(plush->GetRank(), 1);
    // The normal Zenkel is immune to knock-back, so this also shows that the record is not taken
    // from the normal list.
    EXPECT_FALSE(plush->isAntiKnockback);
    // There is no fallback: a kind missing from the doll list is not looked up among the normal
    // enemies.
    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::ZenkelMetal), nullptr);
}

TEST_F(DataMaster, KnownEnemiesAreDefaultOnesAndThoseOnRecord) {
    auto kinds = [](const std::vector<std::shared_ptr<const EnemyMaster>>& masters) {
        std::vector<EnemyKind> out;
        for (const auto& master : masters) {
            out.push_back(master->kind);
        }
        return out;
    };
    EXPECT_EQ(kinds(Master::GetKnownEnemyMasters({})),
              (std::vector<EnemyKind>{EnemyKind::Zenkel, EnemyKind::Fries}));
    // Names on record add to the default enemies. The result does not follow the order of the
    // names given, as Egg is named first but comes after ZenkelMetal, and a name that matches no
    // kind is skipped.
    EXPECT_EQ(kinds(Master::GetKnownEnemyMasters({"Egg", "ZenkelMetal", "NoSuchKind"})),
              (std::vector<EnemyKind>{EnemyKind::Zenkel, EnemyKind::ZenkelMetal, EnemyKind::Egg,
                                      EnemyKind::Fries}));
}

TEST_F(DataMaster, MissingAssetsLeaveTheListsEmpty) {
    Engine::Resources::SetRoot(std::string(ZENKEL_FIXTURES_DIR) + "/data/none");
    Engine::Resources::ClearCache();
    // SetUp has already loaded the registry fixture, so those records must go before the load from
    // the folder without assets.
    Master::Clear();
    Master::LoadTowerMasterDataset();
    EXPECT_TRUE(Master::GetTowerMasters().empty());
    EXPECT_EQ(MessageOf([] { Master::GetTowerMaster(TowerKind::Cannon); }), "Can't find master data: Cannon");
    EXPECT_TRUE(Master::GetEnemyMasters().empty());
    EXPECT_EQ(Master::GetEnemyMaster(EnemyKind::Zenkel), nullptr);
}

TEST(DataMasterShipped, EveryKindHasARecordAndTreesFollowTheNames) {
    // No fixture clears the registry here, so the test does it itself at both ends; records left
    // from elsewhere would hide a missing one.
    Master::Clear();
    Master::LoadTowerMasterDataset();
    for (const auto& member : EnumMembers<TowerKind>::list) {
        // This throws when a kind has no record, which ends the test with the kind's name in the
        // message.
        const ITowerMaster& master = Master::GetITowerMaster(member.value);
        EXPECT_FALSE(master.name.empty()) << member.name;
        // The family is the part before the underscore: Farm_Large3 gives Farm. Without an
        // underscore find returns npos and substr keeps the whole name, so a base kind must be its
        // own root.
        std::string_view family = member.name.substr(0, member.name.find('_'));
        EXPECT_EQ(EnumToString(Master::GetRootTower(member.value)), family) << member.name;
    }
    for (const auto& member : EnumMembers<EnemyKind>::list) {
        // None is a placeholder member, so no record is asked of it.
        if (member.value != EnemyKind::None) {
            EXPECT_TRUE(Master::GetEnemyMaster(member.value)) << member.name;
        }
    }
    EXPECT_TRUE(Master::GetITowerMaster(TowerKind::HeroA).hero);
    // The pointer form of the cast gives null for a record of another type, so the last Farm step
    // must still be a supporter.
    EXPECT_NE(dynamic_cast<const SupporterMaster*>(&Master::GetITowerMaster(TowerKind::Farm_Large3)),
              nullptr);
    Master::Clear();
}

}  // namespace
}  // namespace Project
