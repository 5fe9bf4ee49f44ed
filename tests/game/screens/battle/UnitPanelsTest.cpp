/*
 * Exercises the panels of a battle that deal with one tile: the build list for an empty
 * foundation, the detail panel for a unit and the selector for a target. Tests publish taps on the
 * shared TileSelected event, look up the resulting panel through the coordinator, press its
 * buttons and compare the battle's towers, coins and selection. A tap may replace the open panel,
 * so the pointer has to be fetched again afterwards. Closing takes effect for the battle at once,
 * while what is drawn may stay for some frames longer.
 */
#include <SDL2/SDL.h>

#include "engine/scene/GameObject.h"
#include "game/battle/BattleCommands.h"
#include "game/data/GameEvents.h"
#include "game/data/Master.h"
#include "game/data/VectorExtensions.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/battle/MainScreenView.h"
#include "game/screens/battle/TargetSelectorScreenView.h"
#include "game/screens/battle/TargetTileView.h"
#include "game/screens/battle/TowerDetailScreenView.h"
#include "game/screens/battle/TowerListScreenView.h"
#include "game/towers/IDeployableView.h"
#include "game/towers/RangeCircleView.h"
#include "game/towers/TowerView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Project::TowerKind;

// The exercise board with cannons and warriors to build; foundation (4, 0) is empty.
class UnitPanelsTest : public BattleScreensTest {
protected:
    // Starts the battle with the given coins. 100 does not cover a cannon, 120 does, and 5000
    // keeps money out of the question.
    Project::GameView& Battle(int money) {
        auto context =
            Context({Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)},
                    10, money);
        // The cannon stands first here, and the build list is expected to offer it as its first
        // entry.
        context->availableTowers = {{TowerKind::Cannon, 2}, {TowerKind::Warrior, -1}};
        return StartTwoWaves(context);
    }
    template <class T>
    static T* Open() {
        // Null if no panel is open or if it has another type, so one assertion covers both cases.
        return dynamic_cast<T*>(Coordinator().SubScreenView());
    }
    // Publishing the event directly spares the tests a camera and a pointer position.
    static void TapTile(glm::ivec2 tile) { Project::GameEvents::TileSelected().OnNext(tile); }

    static const glm::ivec2 foundation;
};
// A static const member of class type needs this definition outside the class unless it is inline.
// The tile is the same as the "4", "0" passed to the build commands.
const glm::ivec2 UnitPanelsTest::foundation{4, 0};

TEST_F(UnitPanelsTest, ABuildFromTheListPlacesTheUnitAndShowsTheStartButton) {
    Project::GameView& battle = Battle(500);
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    TapTile(foundation);
    auto* list = Open<Project::TowerListScreenView>();
    ASSERT_NE(list, nullptr);
    // Two kinds are available, so two entries are due. The assertion also guards the indexing
    // below.
    ASSERT_EQ(list->Entries().size(), 2u);
    EXPECT_EQ(list->Entries()[0].kind, TowerKind::Cannon);
    list->Entries()[0].button->Press();
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 1);
    // The cost is read from the master data, so this line holds when the price is changed: at 120
    // coins, 380 are left.
    EXPECT_EQ(battle.Money.Value(), 500 - Project::Master::GetITowerMaster(TowerKind::Cannon).cost);
    EXPECT_EQ(Coordinator().SubScreenView(), nullptr);
    EXPECT_TRUE(Screen().startButton->gameObject().activeSelf());
}

TEST_F(UnitPanelsTest, AUnitTheCoinsDoNotCoverCannotBePickedUntilTheyDo) {
    Project::GameView& battle = Battle(100);
    TapTile(foundation);
    auto* list = Open<Project::TowerListScreenView>();
    ASSERT_NE(list, nullptr);
    Engine::Button& cannon = *list->Entries()[0].button;
    EXPECT_FALSE(cannon.IsInteractable());
    // A press on a button that is not interactable must have no effect, or the unit would be
    // placed without the coins for it.
    cannon.Press();
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 0);
    // 120 coins are enough where 100 were not. The list that is already open has to react to the
    // change, since it is not opened again.
    battle.Money.SetValue(120);
    EXPECT_TRUE(cannon.IsInteractable());
}

TEST_F(UnitPanelsTest, TheDetailPanelUpgradesAndSellsThroughTheCommands) {
    Project::GameView& battle = Battle(5000);
    // The command takes the unit's name and both tile coordinates as text.
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    // The foundation holds a unit now, so a tap on it opens the detail panel and not the build
    // list.
    TapTile(foundation);
    auto* detail = Open<Project::TowerDetailScreenView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->nameText->text, "Cannon");
    EXPECT_EQ(detail->killCountText->text, "Kill: 0");
    EXPECT_EQ(detail->damageText->text, "Damage: 0 this wave, 0 in all");
    const auto& successors = Project::Master::GetITowerMaster(TowerKind::Cannon).successors;
    ASSERT_FALSE(successors.empty());
    RunFrames(1);
    ASSERT_FALSE(detail->upgradeButtonContainer->elements.empty());
    // The last button has to turn the unit into the last successor, so the buttons must stand in
    // the order of the master's successors.
    detail->upgradeButtonContainer->elements.back()
        ->GetComponent<Orvane::Core::CommonListElement>()
        ->button()
        ->Press();
    EXPECT_EQ(battle.Towers().UnitAt(foundation)->master().kind, successors.back());
    EXPECT_EQ(Coordinator().SubScreenView(), nullptr);

    RunFrames(1);
    TapTile(foundation);
    detail = Open<Project::TowerDetailScreenView>();
    ASSERT_NE(detail, nullptr);
    // Read after the upgrade has been paid for, so the comparison below sees the sale alone.
    const int money = battle.Money.Value();
    detail->sellButton->Press();
    // A double tap. The unit count of 0 further down shows that one unit was taken off the books
    // and not two.
    detail->sellButton->Press();
    EXPECT_EQ(battle.Towers().UnitAt(foundation), nullptr);
    EXPECT_GT(battle.Money.Value(), money);
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 0);
}

TEST_F(UnitPanelsTest, TheSelectionIsSetOnlyOnceTheNewPanelIsRegistered) {
    Project::GameView& battle = Battle(5000);
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    // Opens a panel for another tile first, so the tap on the foundation has to replace a
    // registered panel.
    TapTile({1, 0});
    // Pairs an announced id with the panel that was registered at that very moment.
    std::vector<std::pair<int, Orvane::Core::AbstractView*>> seen;
    auto watch = battle.Towers().SelectedObjectID.Subscribe(
        [&](int id) { seen.emplace_back(id, Coordinator().SubScreenView()); });
    // Drops whatever was reported on subscribing, so that seen holds the effects of the next tap
    // alone.
    seen.clear();
    TapTile(foundation);
    auto* detail = Open<Project::TowerDetailScreenView>();
    ASSERT_NE(detail, nullptr);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().second, detail);
    EXPECT_NE(seen.back().first, 0);
    // An id of 0 means that nothing is selected and may be announced while the old panel is
    // leaving. A nonzero id must find the detail panel already registered, so that a listener can
    // look it up.
    for (const auto& [id, panel] : seen) {
        if (id != 0) {
            EXPECT_EQ(panel, detail);
        }
    }
}

TEST_F(UnitPanelsTest, AFoundationTapWhileAMandatoryTargetIsAskedIsIgnored) {
    Battle(5000);
    std::vector<glm::ivec2> picked;
    Coordinator().CreateTargetSelectorScreen([&](glm::ivec2 tile) { picked.push_back(tile); },
                                             {{2, 1}, {3, 1}}, nullptr, "Tap the tile to aim at", true,
                                             false);
    auto* selector = Open<Project::TargetSelectorScreenView>();
    ASSERT_NE(selector, nullptr);
    // A mandatory selector offers no way out, so its cancel button is hidden.
    EXPECT_FALSE(selector->cancelButton->gameObject().activeSelf());
    // A ring on each tile a tap will take, gone with the selector.
    const auto markers = selector->Markers();
    ASSERT_EQ(markers.size(), 2u);
    // The markers follow the order of the tiles passed in: the second one stands on 3, 1.
    EXPECT_EQ(markers[1]->transform().position(), Project::VectorExtensions::ToVector3InYPlaneScaled({3, 1}));
    RunFrames(1);
    // An angle above zero after a single frame shows that the ring turns by itself.
    EXPECT_GT(markers[0]->GetComponent<Project::TargetTileView>()->angle, 0.0f);
    // The foundation is not among the two tiles on offer. The tap must neither reach the callback
    // nor open the build list in place of the selector.
    TapTile(foundation);
    EXPECT_EQ(Open<Project::TargetSelectorScreenView>(), selector);
    EXPECT_TRUE(picked.empty());
    TapTile({2, 1});
    EXPECT_EQ(picked, (std::vector<glm::ivec2>{{2, 1}}));
    EXPECT_TRUE(selector->disposed());
    // The selector counts as disposed at once, whereas its rings are given two frames to
    // disappear.
    RunFrames(2);
    EXPECT_FALSE(markers[0] || markers[1]);
}

TEST_F(UnitPanelsTest, TheUpgradePathPausesTheBattleUntilItCloses) {
    Project::GameView& battle = Battle(5000);
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    TapTile(foundation);
    auto* detail = Open<Project::TowerDetailScreenView>();
    ASSERT_NE(detail, nullptr);
    // No screen to open: no button.
    EXPECT_FALSE(detail->upgradePathButton->gameObject().activeSelf());
    // Closed so that the tap below opens a new panel, this time with an opener in place.
    detail->Dispose();

    std::vector<TowerKind> opened;
    // Notes which kind was asked for and returns a screen of its own, which the coordinator then
    // treats as a dialog over the panel.
    Project::UICoordinator::upgradePathOpener = [&](TowerKind kind) -> Orvane::Core::AbstractView* {
        opened.push_back(kind);
        return Orvane::Core::ScreenLoader::Load<Project::MainScreenView>(Project::MainScreenView::path, 10);
    };
    TapTile(foundation);
    detail = Open<Project::TowerDetailScreenView>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->upgradePathButton->gameObject().activeSelf());
    detail->upgradePathButton->Press();
    EXPECT_EQ(opened, (std::vector<TowerKind>{TowerKind::Cannon}));
    EXPECT_TRUE(battle.IsPaused());
    ASSERT_NE(Coordinator().TopDialog(), nullptr);
    // The panel stays under it; Esc closes the path first and the battle goes on.
    EXPECT_EQ(Open<Project::TowerDetailScreenView>(), detail);
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(Coordinator().TopDialog(), nullptr);
    EXPECT_FALSE(battle.IsPaused());
    EXPECT_EQ(Open<Project::TowerDetailScreenView>(), detail);
    // The hook is static and its lambda refers to the local vector, so if it stayed set it would
    // outlive that vector and reach into later tests.
    Project::UICoordinator::upgradePathOpener = nullptr;
}

TEST_F(UnitPanelsTest, PanelsSlideInAndOutWithoutHoldingAnythingUp) {
    Project::GameView& battle = Battle(5000);
    TapTile(foundation);
    auto* list = Open<Project::TowerListScreenView>();
    ASSERT_NE(list, nullptr);
    // The slide moves the first child of the view, so that child's position is the one to watch.
    Engine::GameObject* panel = &list->gameObject().transform().GetChild(0).gameObject();
    const glm::vec3 start = panel->transform().localPosition();
    EXPECT_LT(start.y, -100.0f);
    // Its buttons take taps while it comes in.
    EXPECT_TRUE(list->Entries()[0].button->IsInteractable());
    // The slide is over within 0.3 seconds. The comparison has no tolerance, so the movement must
    // end on exactly zero and not merely near it.
    RunSeconds(0.3f);
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(0.0f));

    // Closed, it is gone for the battle at once; its picture leaves on its own, taking no taps.
    Engine::Ref<Engine::Button> cannon = list->Entries()[0].button;
    // The button's handle is followed through the slide out: it has to be alive two frames after
    // this press and gone once another 0.3 seconds have passed.
    list->closeButton->Press();
    EXPECT_EQ(Coordinator().SubScreenView(), nullptr);
    RunFrames(2);
    ASSERT_TRUE(cannon);
    // The button still exists but its panel is closed. With 5000 coins the build would be
    // affordable, so a count of 0 shows that the press was ignored.
    cannon->Press();
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 0);
    EXPECT_LT(panel->transform().localPosition().y, 0.0f);
    // A new list has to open while the old picture is still on its way out.
    TapTile(foundation);
    EXPECT_NE(Open<Project::TowerListScreenView>(), nullptr);
    RunSeconds(0.3f);
    EXPECT_FALSE(cannon);
}

TEST_F(UnitPanelsTest, BetweenWavesEveryReachShowsUntilThePlayerIsBusyWithOnePlace) {
    Project::GameView& battle = Battle(5000);
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "1", "0"}));
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    // Gives one flag per unit in the order of ListTowers(). A unit without a circle counts as not
    // shown, and so does one whose circle is hidden through a parent.
    const auto shown = [&] {
        std::vector<bool> circles;
        for (Project::TowerView* unit : battle.Towers().ListTowers()) {
            auto* circle = unit->GetComponentInChildren<Project::RangeCircleView>(true);
            circles.push_back(circle && circle->gameObject().activeInHierarchy());
        }
        return circles;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    TapTile(foundation);
    ASSERT_NE(Open<Project::TowerDetailScreenView>(), nullptr);
    // The tapped unit was built second, so the second flag is the one that stays true.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true}));
    // A skill's target: no unit's reach over the tiles.
    Coordinator().CreateTargetSelectorScreen([](glm::ivec2) {}, {{2, 1}}, nullptr,
                                             "Tap a road tile for the bomb", false, true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    // Both circles return, not just that of the unit tapped earlier, so closing the selector does
    // not bring the former selection back.
    Coordinator().CloseSubScreen();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
}

}  // namespace
