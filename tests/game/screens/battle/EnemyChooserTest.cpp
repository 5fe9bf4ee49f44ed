/*
 * Checks the enemy chooser of the balance lab, where the player picks the enemies of the coming
 * wave. Lab starts an endless stage and offers the chooser, OpenChooser brings it up through the
 * status bar, and EnemyButton finds the button to tap for a kind. The taps build a list that the
 * chooser keeps between waves, and StartWave turns it into the spawn queue that Queued counts. Lab
 * has to run before the other helpers, since they work on its battle.
 */
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/battle/BattleCommands.h"
#include "game/data/Master.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/battle/EnemyListScreenView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Orvane::Core::CommonListElement;
using Project::EnemyKind;

// The balance lab with a cannon standing and the enemy chooser offered.
class EnemyChooserTest : public BattleScreensTest {
protected:
    // The build is checked with EXPECT because GoogleTest's ASSERT macros return without a value
    // and so cannot be used in a function that returns a reference.
    Project::GameView& Lab() {
        auto context =
            Context({Group(EnemyKind::Zenkel, 3), Separator(), Group(EnemyKind::Zenkel, 2)}, 10, 5000);
        context->availableTowers = {{Project::TowerKind::Cannon, 3}};
        context->IsInfinityStage = true;
        context->IsStatisticTowerDamage = true;
        Project::GameView& battle = StartTwoWaves(context);
        EXPECT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
        battle.ShowEnemyOptionFunction();
        return battle;
    }
    // Opens the chooser from the status bar and lets it slide in.
    Project::EnemyListScreenView& OpenChooser() {
        Status().enemyOptionButton->Press();
        RunSeconds(0.5f);
        return *Coordinator().EnemyChooser();
    }
    // Relies on the buttons standing in the same order as the enemy masters: a kind found at
    // position 2 is answered with elements[2]. The kind must be among the masters, because a
    // failed search gives the position after the last one.
    static CommonListElement& EnemyButton(Project::EnemyListScreenView& chooser, EnemyKind kind) {
        const auto& masters = Project::Master::GetEnemyMasters();
        auto found =
            std::find_if(masters.begin(), masters.end(), [kind](const auto& m) { return m->kind == kind; });
        return *chooser.enemyButtonContainer->elements[static_cast<size_t>(found - masters.begin())]
                    ->GetComponent<CommonListElement>();
    }
    // Counts the units of one kind waiting in the spawn queue. The tests read it straight after
    // StartWave, before a frame runs that could let some of them out.
    static size_t Queued(const Project::GameView& battle, EnemyKind kind) {
        const auto& units = battle.Enemies().QueuedUnits();
        return static_cast<size_t>(std::count_if(units.begin(), units.end(),
                                                 [kind](const auto& unit) { return unit.kind == kind; }));
    }
};

TEST_F(EnemyChooserTest, TheStartButtonWaitsForTheChooserWhichListsEveryEnemy) {
    Lab();
    // In the lab a wave cannot be started before the chooser has been opened, so the start button
    // is hidden at first and checked again after opening.
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    ASSERT_TRUE(Status().enemyOptionButton->gameObject().activeSelf());
    EXPECT_TRUE(Status().previewPane->activeSelf());
    Project::EnemyListScreenView& chooser = OpenChooser();
    // The chooser shows the next wave now; the queue laid out for the interval will not come.
    EXPECT_FALSE(Status().previewPane->activeSelf());
    EXPECT_EQ(chooser.enemyButtonContainer->elements.size(), Project::Master::GetEnemyMasters().size());
    EXPECT_EQ(EnemyButton(chooser, EnemyKind::Zenkel).texts[0]->text,
              Project::Master::GetEnemyMaster(EnemyKind::Zenkel)->name);
    EXPECT_TRUE(Screen().startButton->gameObject().activeSelf());
    // Closed, it slides away and keeps its list; the status bar's button brings the same one back.
    chooser.closeButton->Press();
    RunSeconds(0.5f);
    EXPECT_FALSE(chooser.gameObject().activeSelf());
    Status().enemyOptionButton->Press();
    EXPECT_TRUE(chooser.gameObject().activeSelf());
    // Compares addresses: reopening must show the same chooser object, since a new one would have
    // lost the list.
    EXPECT_EQ(Coordinator().EnemyChooser(), &chooser);
}

TEST_F(EnemyChooserTest, TapsCountOneEntryPerKindAndMinusRemovesIt) {
    Lab();
    Project::EnemyListScreenView& chooser = OpenChooser();
    for (int i = 0; i < 3; ++i) {
        EnemyButton(chooser, EnemyKind::Zenkel).button()->Press();
    }
    ASSERT_EQ(chooser.NextWaveEnemies().size(), 1u);
    EXPECT_EQ(chooser.NextWaveEnemies()[0].amount, 3);
    // This reference is good only while the entry exists. The third press below removes it, so
    // afterwards the lists are asked instead.
    CommonListElement& entry = *chooser.NextWaveElements()[0];
    EXPECT_EQ(entry.texts[1]->text, "3");
    for (int i = 0; i < 3; ++i) {
        // The second button takes one away: the amount goes from 3 to 2 to 1, and at 0 the entry
        // disappears from both the list and its elements.
        entry.buttons[1]->Press();
    }
    EXPECT_TRUE(chooser.NextWaveEnemies().empty());
    EXPECT_TRUE(chooser.NextWaveElements().empty());
}

TEST_F(EnemyChooserTest, EachWaveIsMadeOfTheChosenListAndAnEmptyOneShowsItsZenkel) {
    Project::GameView& battle = Lab();
    Project::EnemyListScreenView& chooser = OpenChooser();
    EnemyButton(chooser, EnemyKind::ZenkelElite).button()->Press();
    EnemyButton(chooser, EnemyKind::ZenkelElite).button()->Press();
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_EQ(Queued(battle, EnemyKind::ZenkelElite), 2u);
    // The stage was laid out with three Zenkel for this wave; a count of zero shows that the
    // chosen list replaced them and was not added to them.
    EXPECT_EQ(Queued(battle, EnemyKind::Zenkel), 0u);
    // Back to the interval, so that the list can be changed and another wave started.
    battle.EndWave();

    chooser.clearEnemiesButton->Press();
    ASSERT_TRUE(chooser.NextWaveEnemies().empty());
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_EQ(Queued(battle, EnemyKind::Zenkel), 1u);
    // The queue already holds the single Zenkel, but the chooser's own list is read one frame
    // later, after it has had a chance to take the entry over.
    RunFrames(1);
    ASSERT_EQ(chooser.NextWaveElements().size(), 1u);
    EXPECT_EQ(chooser.NextWaveEnemies()[0].kind, EnemyKind::Zenkel);
    EXPECT_EQ(chooser.NextWaveElements()[0]->texts[1]->text, "1");
}

}  // namespace
