/*
 * Enters the Balance Lab as a player does, from its row in the settings' debug menu. One test
 * follows the round trip: settings, lab, restart, quit and settings again, with real battles built
 * by the installed factory. The other swaps in a factory that builds nothing and checks that the
 * settings stay open and report the failure. Popups raised through DictionaryPorts are caught as
 * plain text in a list.
 */
#include <gmock/gmock.h>

#include "game/GameComponents.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/PreferenceData.h"
#include "game/screens/battle/EnemyListScreenView.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "game/screens/menu/SettingsScreenFactory.h"
#include "game/stages/BattleStarter.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Project::DataManager;
using Project::DebugData;
using Project::GameView;
using Project::SettingsScreenView;

// The settings with the debug menu shown, over a battle factory that builds real battles.
class BalanceLabEntryTest : public BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        Project::RegisterGameComponents();
        Project::GameFactory::Install();
        // Has to come before debugMode is set, because it clears the very record that holds the
        // flag.
        ForgetRecords();
        DataManager<DebugData>::Data().debugMode = true;
        Project::DictionaryPorts::showPopup = [this](const std::string& text, const auto&, bool) {
            popups.push_back(text);
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is; a later popup
        // would otherwise write to a dead object.
        Project::DictionaryPorts::showPopup = nullptr;
        Project::BattleStarter::SetFactory(nullptr);
        ForgetRecords();
        BattleScreensTest::TearDown();
    }
    static void ForgetRecords() {
        DataManager<DebugData>::SetIsRealMode(false);
        DataManager<Project::PreferenceData>::SetIsRealMode(false);
        DataManager<DebugData>::Clear();
        DataManager<Project::PreferenceData>::Clear();
    }
    // Finds the row by its visible text and presses it. When it is absent, FAIL ends just this
    // helper and marks the test as failed; the calling test carries on with its next line.
    static void PressLabRow(const SettingsScreenView& settings) {
        for (const auto& element : settings.container->elements) {
            auto* row = element->GetComponent<Orvane::Core::CommonListElement>();
            // List elements without a row component or without a text are passed over.
            if (row && row->text() && row->text()->text == "Balance Lab") {
                row->button()->Press();
                return;
            }
        }
        FAIL() << "the debug menu has no Balance Lab row";
    }
    // The last live screen is the one on top, so settings lying beneath another screen do not
    // count as shown.
    static bool SettingsShown() {
        const auto screens = Orvane::Core::ScreenLoader::LiveScreens();
        return !screens.empty() && screens.back().path == SettingsScreenView::kPath;
    }

    std::vector<std::string> popups;
};

TEST_F(BalanceLabEntryTest, TheDebugMenuOpensTheLabWhoseWayOutLeadsBackToIt) {
    SettingsScreenView* settings = Project::SettingsScreenFactory::Instantiate(false);
    PressLabRow(*settings);
    // A lab that starts takes the settings away, so the pointer must not be used further on.
    EXPECT_TRUE(settings->disposed());
    GameView* lab = GameView::Instance();
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->Context().terrainFile, "lab");
    EXPECT_TRUE(lab->Context().IsInfinityStage);
    RunFrames(1);
    EXPECT_TRUE(Status().enemyOptionButton->gameObject().activeSelf());

    // A restarted lab is a new battle of the same context; its chooser is still on offer.
    Screen().pauseButton->Press();
    ASSERT_NE(Coordinator().PauseDialog(), nullptr);
    PopupButton(*Coordinator().PauseDialog(), "Restart game").Press();
    RunFrames(1);
    // The restart replaces the battle, so the instance is fetched again. The old pointer is
    // compared by address below and no longer dereferenced.
    GameView* again = GameView::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, lab);
    Status().enemyOptionButton->Press();
    // Thirty frames, time for the enemy chooser to open after the press.
    RunSeconds(0.5f);
    ASSERT_NE(Coordinator().EnemyChooser(), nullptr);
    EXPECT_TRUE(again->CheckSetUpEnemyList());

    // Quitting asks first: the lab is disposed after Yes is pressed in the popup on top.
    Screen().quitButton->Press();
    auto* confirm = dynamic_cast<Project::PopupView*>(Coordinator().TopDialog());
    ASSERT_NE(confirm, nullptr);
    PopupButton(*confirm, "Yes").Press();
    EXPECT_TRUE(again->disposed());
    RunFrames(1);
    EXPECT_TRUE(SettingsShown());
}

TEST_F(BalanceLabEntryTest, ALabThatCannotBeBuiltSaysWhyAndTheMenuStays) {
    // Replaces the factory installed in SetUp. Returning null stands for a battle that could not
    // be built, and TearDown removes the lambda again.
    Project::BattleStarter::SetFactory(
        [](const Project::BattleStarter::Request&) -> std::shared_ptr<Project::IBattle> { return nullptr; });
    SettingsScreenView* settings = Project::SettingsScreenFactory::Instantiate(false);
    PressLabRow(*settings);
    EXPECT_FALSE(settings->disposed());
    EXPECT_EQ(GameView::Instance(), nullptr);
    ASSERT_EQ(popups.size(), 1u);
    // Only the fixed opening is compared, since the reason for the failure follows it.
    EXPECT_THAT(popups[0], ::testing::StartsWith(SettingsScreenView::labFailed));
}

}  // namespace
