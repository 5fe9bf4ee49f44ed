/*
 * Checks which towers are offered, in what order, and how many cleared stages the locked ones
 * still need. SetUp loads a small tower table into the shared Master, tests add stage records
 * through DataRecorder, and GetAvailabilities works from their number. A back-door flag, given as
 * an argument or by a running battle's callback, unlocks the list regardless of records, as does a
 * debug setting. Master and the callback outlive a test, so TearDown resets both.
 */
#include "game/progress/TowerUnlocker.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/data/Master.h"
#include "game/progress/DataRecorder.h"
#include "tests/game/progress/ProgressTest.h"

using namespace Project;

class TowerUnlockerTest : public ProgressTest {
protected:
    void SetUp() override {
        // Runs first so that the records are empty and in real mode before the tables are loaded.
        ProgressTest::SetUp();
        Master::Clear();
        // A small dataset with withdrawn kinds and a hero; the store still reads the shipped settings.
        const auto root = Engine::Resources::Root();
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/progress");
        Master::LoadTowerMasterDataset();
        // The resource root is global, so it points at the fixtures just for the load; saving
        // records later needs the cipher settings under the shipped root.
        Engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        // A callback left in place would go on overriding the argument of GetAvailabilities in
        // later tests.
        TowerUnlocker::SetRunningBackDoor(nullptr);
        Master::Clear();
        ProgressTest::TearDown();
    }

    // Names start at Stage_0 in each call, and a stage keeps one record per difficulty, so calls
    // overlap: WinStages(2) followed by WinStages(3) leaves three records, not five.
    static void WinStages(int count) {
        for (int i = 0; i < count; ++i) {
            DataRecorder::SetResult("Stage_" + std::to_string(i), 0, 0, DataRecorder::Clock::now());
        }
    }

    static TowerAvailabilityData Find(const std::vector<TowerAvailabilityData>& list, TowerKind kind) {
        for (const auto& row : list) {
            if (row.towerKind == kind) {
                return row;
            }
        }
        // Marks the test as failed but does not stop it; the caller continues with a default row,
        // so further mismatches after this message are a consequence.
        ADD_FAILURE() << "missing " << EnumToString(kind);
        return {};
    }
};

TEST_F(TowerUnlockerTest, StockListsFollowTheTablesWithoutLimit) {
    const auto normal = TowerUnlocker::GetAllTierOneTowers();
    const auto open = TowerUnlocker::GetAllTowersUnlocked();
    // Stock lists keep the withdrawn kinds, hence 14 here against the 12 rows that
    // GetAvailabilities returns.
    ASSERT_EQ(normal.size(), 14u);
    ASSERT_EQ(open.size(), 14u);
    // The two lists hold their towers in different orders: Sniper comes fourth in the normal one
    // and ninth in the open one.
    EXPECT_EQ(normal[3].towerKind, TowerKind::Sniper);
    EXPECT_EQ(open[3].towerKind, TowerKind::Mortar);
    EXPECT_EQ(open[8].towerKind, TowerKind::Sniper);
    for (const auto& stock : normal) {
        // -1 stands for an unlimited quantity, so code that counts stock down must not treat it as
        // a number.
        EXPECT_EQ(stock.quantity, -1);
    }
}

TEST_F(TowerUnlockerTest, UnlocksWithClearedStageRecords) {
    struct Case {
        int records;
        TowerKind kind;
        bool unlocked;
        float rate;
        int needed;
    };
    // The rate is records divided by the required count, capped at 1, and the need is the
    // difference. With 4 records, HyperCannon at 9 gives 4/9 and 5 more, Freezer at 5 gives 0.8
    // and 1 more, and Hammerer at 1 stays at 1.0 and 0.
    const Case cases[] = {
        {0, TowerKind::Warrior, true, 1.0f, 0},   {0, TowerKind::Cannon, true, 1.0f, 0},
        {0, TowerKind::Hammerer, false, 0.0f, 1}, {0, TowerKind::HyperCannon, false, 0.0f, 9},
        {4, TowerKind::Gluer, true, 1.0f, 0},     {4, TowerKind::Freezer, false, 0.8f, 1},
        {4, TowerKind::Hammerer, true, 1.0f, 0},  {4, TowerKind::HyperCannon, false, 4.0f / 9, 5},
    };
    int won = 0;
    for (const auto& c : cases) {
        // Records are added and not taken away, so the cases have to be sorted by record count;
        // this adds four before the fifth case and none at the other steps.
        WinStages(c.records - won);
        won = c.records;
        const auto row = Find(TowerUnlocker::GetAvailabilities(false), c.kind);
        EXPECT_EQ(row.unlocked, c.unlocked) << c.records << " " << EnumToString(c.kind);
        EXPECT_FLOAT_EQ(row.rate, c.rate) << c.records << " " << EnumToString(c.kind);
        EXPECT_EQ(row.neededStages, c.needed) << c.records << " " << EnumToString(c.kind);
    }
}

TEST_F(TowerUnlockerTest, OneStageWonTwiceCountsTwice) {
    DataRecorder::SetResult("Stage_1", 0, 0, DataRecorder::Clock::now());
    DataRecorder::SetResult("Stage_1", 1, 0, DataRecorder::Clock::now());
    // Two difficulties of one stage make two records, and Farm needs three, so one is left.
    EXPECT_EQ(Find(TowerUnlocker::GetAvailabilities(false), TowerKind::Farm).neededStages, 1);
}

TEST_F(TowerUnlockerTest, BackDoorUnlocksEverythingInItsOwnOrder) {
    // No stage has been won here, so the flag alone accounts for the unlocked rows.
    const auto rows = TowerUnlocker::GetAvailabilities(true);
    std::vector<TowerKind> kinds;
    for (const auto& row : rows) {
        EXPECT_TRUE(row.unlocked);
        kinds.push_back(row.towerKind);
    }
    // Sniper and Bomber are withdrawn in the test dataset.
    const std::vector<TowerKind> expected{TowerKind::Warrior,    TowerKind::Cannon,      TowerKind::Hammerer,
                                          TowerKind::Mortar,     TowerKind::Farm,        TowerKind::Sprinkler,
                                          TowerKind::Gluer,      TowerKind::Freezer,     TowerKind::Magician,
                                          TowerKind::MachineGun, TowerKind::HyperCannon, TowerKind::Dancer};
    // This is the order of the open stock list without its withdrawn kinds; Sniper, at index 8
    // there, would stand between Freezer and Magician.
    EXPECT_EQ(kinds, expected);
}

TEST_F(TowerUnlockerTest, RunningBattleDecidesTheBackDoor) {
    // The callback has three answers: true and false each override the argument, as the opposite
    // arguments here show, and an empty optional leaves the decision to the argument.
    TowerUnlocker::SetRunningBackDoor([] { return std::optional<bool>(true); });
    EXPECT_TRUE(Find(TowerUnlocker::GetAvailabilities(false), TowerKind::HyperCannon).unlocked);
    TowerUnlocker::SetRunningBackDoor([] { return std::optional<bool>(false); });
    EXPECT_FALSE(Find(TowerUnlocker::GetAvailabilities(true), TowerKind::HyperCannon).unlocked);
    TowerUnlocker::SetRunningBackDoor([] { return std::optional<bool>(); });
    EXPECT_TRUE(Find(TowerUnlocker::GetAvailabilities(true), TowerKind::HyperCannon).unlocked);
}

TEST_F(TowerUnlockerTest, DebugSwitchUnlocksAllButBlockedKinds) {
    // Changed in memory without a save, which is enough because the unlocker reads the same live
    // record; the fixture clears it afterwards.
    DataManager<DebugData>::Data().unlockAllTowers = true;
    const auto rows = TowerUnlocker::GetAvailabilities(false);
    // The switch lifts the stage requirement but not the withdrawal: 14 kinds less Sniper and
    // Bomber leaves 12.
    EXPECT_EQ(rows.size(), 12u);
    for (const auto& row : rows) {
        EXPECT_TRUE(row.unlocked) << EnumToString(row.towerKind);
        EXPECT_EQ(row.neededStages, 0);
        EXPECT_NE(row.towerKind, TowerKind::Sniper);
        EXPECT_NE(row.towerKind, TowerKind::Bomber);
    }
}

TEST_F(TowerUnlockerTest, HeroesAreUnlocked) {
    // Heroes have a list of their own and need no cleared stages, so the single hero of the test
    // table is complete on an empty record.
    const auto heroes = TowerUnlocker::GetHeroes();
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].towerKind, TowerKind::HeroA);
    EXPECT_TRUE(heroes[0].unlocked);
    EXPECT_EQ(heroes[0].rate, 1.0f);
    EXPECT_EQ(heroes[0].neededStages, 0);
}
