/*
 * These tests cover how screens are loaded into sorting tiers and how the history leads back to
 * earlier ones. ScreenLoader builds a view from a prefab and sets its canvas order from the tier
 * and the number of screens alive in it. Transitioner stores functions that create screens; a new
 * entry waits as pending and joins the history when the next one is added or Update runs. Both
 * keep static state, so SetUp resets them for each test.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "tests/support/HeadlessTest.h"

namespace {

using namespace Orvane::Core;

class TestScreenView : public AbstractView {};

class ScreenLoadingTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The fixture prefabs name their components, so these names must be known before the first
        // Load.
        Engine::ComponentRegistry::Register<Engine::Canvas>("Canvas");
        Engine::ComponentRegistry::Register<TestScreenView>("TestScreenView");
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/framework");
        ScreenLoader::ResetForTests();
        Transitioner::ResetForTests();
    }
    void TearDown() override {
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
        HeadlessTest::TearDown();
    }
    static int Order(TestScreenView* view) { return view->GetComponent<Engine::Canvas>()->sortingOrder; }
};

TEST_F(ScreenLoadingTest, SortOrdersCountLiveScreensOfTheTier) {
    auto* first = ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 3);
    auto* second = ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 3);
    auto* third = ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 3);
    // The order is tier x 10 plus the count of live screens in that tier, the new one included: 3
    // x 10 + 1 = 31.
    EXPECT_EQ(Order(first), 31);
    EXPECT_EQ(Order(second), 32);
    EXPECT_EQ(Order(third), 33);
    second->Dispose();
    RunFrames(1);
    // Two screens are left in the tier, so the new one is the third and gets 33. The count
    // decides, not the next free number, so it shares 33 with the screen that already has it.
    EXPECT_EQ(Order(ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 3)), 33);
    // Tiers are counted separately, so the first screen of tier 5 starts at 51.
    EXPECT_EQ(Order(ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 5)), 51);
}

TEST_F(ScreenLoadingTest, LiveScreensListWhatIsStillUpBottomToTop) {
    // The higher tier is loaded first so that load order and sorting order differ. The orders are
    // 51, 31 and 32, and 31 is gone before the list is read.
    ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 5);
    auto* low = ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 3);
    ScreenLoader::Load<TestScreenView>("Prefabs/Screen", 3);
    low->Dispose();
    RunFrames(1);
    const auto screens = ScreenLoader::LiveScreens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].path, "Prefabs/Screen");
    EXPECT_EQ(screens[0].sortingOrder, 32);
    EXPECT_EQ(screens[1].sortingOrder, 51);
}

TEST_F(ScreenLoadingTest, FailuresCarryTheirFixedMessages) {
    try {
        ScreenLoader::Load<TestScreenView>("Prefabs/Missing", 3);
        // Reached only if Load did not throw. It ends the test, so the second case is not tried.
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Prefabs/Missing doesn't exist");
    }
    try {
        ScreenLoader::Load<TestScreenView>("Prefabs/NoCanvas", 3);
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Canvas component is missing on the screen :Prefabs/NoCanvas");
    }
}

std::vector<std::string> created;
Transitioner::ScreenFunc Screen(std::string name) {
    return [name] {
        created.push_back(name);
        return std::shared_ptr<IModel>();
    };
}

TEST_F(ScreenLoadingTest, HistoryReplacesEqualTiersAndKeepsPersistentEntries) {
    created.clear();
    // Adding B commits A, and adding C commits B, which replaces A because the tiers are equal. C
    // is still pending, so the history holds B alone and Back returns to it.
    Transitioner::AddToHistory(Screen("A"), 1);
    Transitioner::AddToHistory(Screen("B"), 1);
    Transitioner::AddToHistory(Screen("C"), 1);
    ASSERT_EQ(Transitioner::transitions().size(), 1u);
    Transitioner::Back();
    EXPECT_EQ(created, std::vector<std::string>{"B"});

    Transitioner::ResetForTests();
    created.clear();
    Transitioner::AddToHistory(Screen("T"), -1);
    Transitioner::AddToHistory(Screen("W"), 1);
    // Update commits the pending W. T stays beside it because its tier differs, and Back then runs
    // and removes W, the newer of the two.
    Transitioner::Update();
    EXPECT_EQ(Transitioner::transitions().size(), 2u);
    Transitioner::Back();
    EXPECT_EQ(created, std::vector<std::string>{"W"});
    EXPECT_EQ(Transitioner::transitions().size(), 1u);

    Transitioner::ResetForTests();
    Transitioner::AddToHistory(Screen("P"), 1, true);
    Transitioner::Update();
    Transitioner::Back();
    EXPECT_EQ(Transitioner::transitions().size(), 1u) << "persistent entries stay";

    Transitioner::ResetForTests();
    Transitioner::AddToHistory(Screen("Old"), 1);
    // Clear empties the history but leaves the pending entry, so adding X still commits Old.
    Transitioner::Clear();
    Transitioner::AddToHistory(Screen("X"), 1);
    EXPECT_EQ(Transitioner::transitions().size(), 1u) << "the previously pending entry is committed";
    // This null is the empty model that Old's function returned, and Old leaves the history with
    // it. X is still pending, so the next call finds nothing to run.
    EXPECT_EQ(Transitioner::Back(), nullptr);
    EXPECT_EQ(Transitioner::Back(), nullptr) << "an empty history gives none";
}

}  // namespace
