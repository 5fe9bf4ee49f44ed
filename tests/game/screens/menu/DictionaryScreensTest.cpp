/*
 * Opens the dictionary screens for units and enemies, the enemy page and the upgrade path, and
 * compares their widgets with the master data and the player's records. A test that needs certain
 * records or flags writes them through DataManager before it creates the screen, then presses
 * buttons and reads the texts. Popups raised on the way are read from the fixture's popups and
 * lastButtons. The last test leaves the screens out and asks DictionaryCounters for its sentences.
 * Many expected texts and numbers are literals, so a change to the master data may have to be
 * repeated here.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "game/data/EnumText.h"
#include "game/progress/TowerUnlocker.h"
#include "game/screens/menu/DictionaryCounters.h"
#include "game/screens/menu/EnemyDetailScreenFactory.h"
#include "game/screens/menu/EnemyDictionaryScreenFactory.h"
#include "game/screens/menu/TowerDictionaryScreenFactory.h"
#include "game/screens/menu/UpgradePathScreenFactory.h"
#include "tests/game/screens/menu/MenuScreenFixture.h"

namespace {

using namespace Project;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DictionaryScreensTest : public MenuScreenFixture {
protected:
    // The order matters: tests index this list with positions found in
    // TowerUnlocker::GetAvailabilities(false), so the dictionary must lay out its entries in that
    // same order.
    static std::vector<TowerDictionaryElementView*> Elements(TowerDictionaryScreenView& view) {
        return view.towerContainer->gameObject().GetComponentsInChildren<TowerDictionaryElementView>();
    }
    // Adds up the markers that are switched on, with a bool counting as 0 or 1. A result of 1
    // rules out a marker left behind on a node selected earlier.
    static int SelectedCount(const UpgradePathScreenView& view) {
        int count = 0;
        for (const UpgradeNodeView* node : view.nodes) {
            count += node->selected->activeSelf();
        }
        return count;
    }
};

TEST_F(DictionaryScreensTest, UnitDictionaryOpensOnItsFirstUnit) {
    TowerDictionaryScreenView* view = TowerDictionaryScreenFactory::Instantiate();
    const auto elements = Elements(*view);
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(view->_currentElementView, elements.front());
    EXPECT_TRUE(elements.front()->Selected->activeSelf());
    EXPECT_FALSE(elements.front()->lockIcon->activeSelf());
    EXPECT_EQ(view->infoView->NameText->text, "Warrior");
    EXPECT_EQ(view->infoView->CostText->text, "80");
    EXPECT_EQ(view->infoView->AttackSpeedText->text, "1.25");
    EXPECT_THAT(view->infoView->CountersText->text, HasSubstr("Deals Sharp damage."));
    // Fourteen kinds in pages of eight.
    EXPECT_EQ(view->scrollElement->_maxPage, 2);
}

TEST_F(DictionaryScreensTest, LockedUnitSaysHowManyStagesAreLeftAndKeepsTheSelection) {
    // One record makes one cleared stage. The Gluer needs four, hence the gauge at 1 / 4 = 0.25
    // and the popup asking for 3 more.
    DataManager<LocalData>::Data().stageRecords.emplace_back();
    TowerDictionaryScreenView* view = TowerDictionaryScreenFactory::Instantiate();
    const auto elements = Elements(*view);
    const auto availabilities = TowerUnlocker::GetAvailabilities(false);
    auto gluer = std::find_if(availabilities.begin(), availabilities.end(),
                              [](const auto& entry) { return entry.towerKind == TowerKind::Gluer; });
    ASSERT_NE(gluer, availabilities.end());
    TowerDictionaryElementView* locked = elements[static_cast<size_t>(gluer - availabilities.begin())];
    EXPECT_TRUE(locked->lockIcon->activeSelf());
    EXPECT_TRUE(locked->RateGauge->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(locked->RateGauge->value(), 0.25f);
    // A locked entry still takes the press, but answers with a popup, while the selection and the
    // panel stay with the first unit.
    locked->Button->Press();
    EXPECT_THAT(popups, ElementsAre("Clear 3 more stages to unlock!"));
    ASSERT_EQ(lastButtons.size(), 1u);
    // The popup's single button carries no action, because the message only informs.
    EXPECT_FALSE(lastButtons[0].action);
    EXPECT_EQ(view->_currentElementView, elements.front());
    EXPECT_EQ(view->infoView->NameText->text, "Warrior");
}

TEST_F(DictionaryScreensTest, EveryUnlockedUnitFillsThePanelWithItsOwnRecord) {
    DataManager<DebugData>::Data().unlockAllTowers = true;
    TowerDictionaryScreenView* view = TowerDictionaryScreenFactory::Instantiate();
    const auto availabilities = TowerUnlocker::GetAvailabilities(false);
    const auto elements = Elements(*view);
    ASSERT_EQ(elements.size(), availabilities.size());
    // Runs backwards so that the first unit, which is selected on opening, comes last and its
    // press has to change the selection too. The unsigned index is tested before it is
    // decremented, so the body sees size - 1 down to 0 and no wrapped value.
    for (size_t i = elements.size(); i-- > 0;) {
        elements[i]->Button->Press();
        EXPECT_TRUE(popups.empty());
        EXPECT_EQ(view->_currentElementView, elements[i]);
        EXPECT_EQ(view->infoView->NameText->text, Master::GetITowerMaster(availabilities[i].towerKind).name);
        // The path screens opened here are not closed, so they pile up while the entries of the
        // dictionary go on being pressed directly.
        view->infoView->UpgradePathButton->Press();
    }
    // The farm earns rather than fights.
    auto farm = std::find_if(availabilities.begin(), availabilities.end(),
                             [](const auto& entry) { return entry.towerKind == TowerKind::Farm; });
    ASSERT_NE(farm, availabilities.end());
    elements[static_cast<size_t>(farm - availabilities.begin())]->Button->Press();
    EXPECT_EQ(view->infoView->StrengthText->text, "-");
    EXPECT_THAT(view->infoView->CountersText->text, HasSubstr("coins at each harvest"));
    // Each press opened the path of the unit shown, above the dictionary.
    const auto screens = Orvane::Core::ScreenLoader::LiveScreens();
    EXPECT_EQ(screens.back().path, UpgradePathScreenView::kPath);
}

TEST_F(DictionaryScreensTest, PicturesMissingShowTheNamedCardNeverThePlaceholder) {
    TowerDictionaryScreenView* view = TowerDictionaryScreenFactory::Instantiate();
    DictionaryCard& card = *view->infoView->Thumbnail;
    // There is no picture at this path, so the card has to fall back to the name given as the
    // second argument.
    card.Show("Images/Towers/New/NoSuchUnit", "Warrior", Engine::Color::white(),
              Engine::Color(0, 0, 0, 0.8f));
    EXPECT_FALSE(card.showsPicture());
    EXPECT_TRUE(card.card->gameObject().activeSelf());
    EXPECT_EQ(card.label->text, "Warrior");
}

TEST_F(DictionaryScreensTest, APictureAtItsPathReplacesTheCard) {
    TowerDictionaryScreenView* view = TowerDictionaryScreenFactory::Instantiate();
    DictionaryCard& card = *view->infoView->Thumbnail;
    card.Show("Images/Screens/Star", "Warrior", Engine::Color::white(), Engine::Color(0, 0, 0, 0.8f));
    EXPECT_TRUE(card.showsPicture());
    EXPECT_FALSE(card.card->gameObject().activeSelf());
    EXPECT_EQ(card.picture->sprite->texture->name(), "Images/Screens/Star");
    // The alpha of 0.8 comes from the last colour passed to Show(). The white one is opaque, so it
    // cannot be the tint of the picture.
    EXPECT_FLOAT_EQ(card.picture->color.a, 0.8f);
    // The upgrade path looks under "New" first, then the older pictures.
    EXPECT_EQ(DictionaryCard::FirstExisting({"Images/Towers/New/Star", "Images/Screens/Star"}),
              "Images/Screens/Star");
    EXPECT_EQ(DictionaryCard::FirstExisting({"Images/Towers/New/NoSuchUnit", "Images/Towers/Cannon"}),
              "Images/Towers/Cannon");
}

TEST_F(DictionaryScreensTest, UpgradePathShowsTheRootLastBuiltAndSelected) {
    // Opening the screen on the base unit or on one of its upgrades has to give the same result:
    // the tree starts at Cannon, and that root is selected rather than the kind asked for.
    for (TowerKind opened : {TowerKind::Cannon, TowerKind::Cannon_Damage2}) {
        UpgradePathScreenView* view = UpgradePathScreenFactory::Instantiate(opened);
        ASSERT_FALSE(view->nodes.empty());
        UpgradeNodeView* root = view->nodes.back();
        EXPECT_EQ(root->kind, TowerKind::Cannon) << EnumToString(opened);
        EXPECT_EQ(view->selectedNode, root);
        EXPECT_TRUE(root->selected->activeSelf());
        EXPECT_EQ(SelectedCount(*view), 1);
        EXPECT_TRUE(root->pathArrow_2_Big->activeSelf());
        EXPECT_EQ(view->title->text, "Cannon");
        EXPECT_EQ(view->selectedTowerName->text, "Cannon");
        EXPECT_EQ(view->cost->text, "120");
        // Children come before their parent; the root row holds the root alone.
        EXPECT_EQ(root->children.size(), 2u);
        EXPECT_EQ(view->tierContainers[0]->children().size(), 1u);
        view->Dispose();
    }
}

TEST_F(DictionaryScreensTest, TreesDeeperThanTheRowsShareTheLastRow) {
    UpgradePathScreenView* view = UpgradePathScreenView::Create();
    // Leaves two rows for a tree with more levels than that. The root takes row 0, and the nodes
    // of the deeper levels are gathered in row 1, which therefore holds nodes.size() - 1.
    view->tierContainers.resize(2);
    view->SetContext(TowerKind::Cannon);
    EXPECT_EQ(view->tierContainers[0]->children().size(), 1u);
    EXPECT_EQ(view->tierContainers[1]->children().size(), view->nodes.size() - 1);
    UpgradePathScreenView* bare = UpgradePathScreenView::Create();
    // Without a single row there is no last row to fall back on, so SetContext() has to throw.
    bare->tierContainers.clear();
    EXPECT_THROW(bare->SetContext(TowerKind::Cannon), Engine::Error);
}

TEST_F(DictionaryScreensTest, TappingNodesMovesTheOneMarkerAndTheBackButtonClosesOnlyThisScreen) {
    UpgradePathScreenView* view = UpgradePathScreenFactory::Instantiate(TowerKind::Cannon);
    // Children are added before their parent, so the first node is a leaf. That is why it must
    // have no children and show neither of the arrows checked below.
    UpgradeNodeView* leaf = view->nodes.front();
    leaf->button->Press();
    EXPECT_EQ(view->selectedNode, leaf);
    // The marker goes on at the leaf and off at the root, which keeps the count at 1.
    EXPECT_EQ(SelectedCount(*view), 1);
    EXPECT_TRUE(leaf->children.empty());
    EXPECT_FALSE(leaf->pathArrow_1->activeSelf() || leaf->pathArrow_2_Small->activeSelf());
    EXPECT_EQ(view->selectedTowerName->text, leaf->nameText->text);
    view->backButton->Press();
    EXPECT_TRUE(view->disposed());
}

TEST_F(DictionaryScreensTest, EnemiesAreSilhouettesUntilMet) {
    auto* view = EnemyDictionaryScreenFactory::Instantiate();
    // Captures view by reference, so once view points to the second screen the same lambda reads
    // that one.
    auto names = [&] {
        std::vector<std::string> shown;
        for (auto* element : view->gameObject().GetComponentsInChildren<EnemyDictionaryElementView>()) {
            shown.push_back(element->NameText()->text);
        }
        return shown;
    };
    EXPECT_THAT(names(), ::testing::Contains("?"));
    EXPECT_THAT(names(), ::testing::Not(::testing::Contains("Metal Zenkel")));
    // Integer division that rounds up to pages of ten: 20 enemies give 29 / 10 = 2 pages, 21 give
    // 30 / 10 = 3.
    EXPECT_EQ(view->enemyContainer->_maxPage, (static_cast<int>(Master::GetEnemyMasters().size()) + 9) / 10);
    view->Dispose();
    RunFrames(1);
    // The record names the enemy by its kind as text. It is added between two screens, so the test
    // does not expect an open dictionary to notice it.
    DataManager<LocalData>::Data().enemyRecords.push_back({"ZenkelMetal", 1});
    view = EnemyDictionaryScreenFactory::Instantiate();
    EXPECT_THAT(names(), ::testing::Contains("Metal Zenkel"));
}

TEST_F(DictionaryScreensTest, EnemyPageStepsRoundTheKnownEnemies) {
    const auto known = DictionaryCounters::KnownEnemies();
    // With a single known enemy, a step back from the first would land on the first again and the
    // test would prove nothing.
    ASSERT_GE(known.size(), 2u);
    auto* view = EnemyDetailScreenFactory::Instantiate(known.front()->kind);
    EXPECT_EQ(view->index, 0);
    RunFrames(1);
    // Steps wrap at both ends. With five known enemies the index would go from 0 to 4 here and
    // back to 0 with the next button.
    view->prevButton->Press();
    EXPECT_EQ(view->index, static_cast<int>(known.size()) - 1);
    EXPECT_EQ(view->title->text, known.back()->name);
    view->nextButton->Press();
    EXPECT_EQ(view->index, 0);
    EXPECT_EQ(view->title->text, known.front()->name);
}

TEST_F(DictionaryScreensTest, EnemyPageTellsTraitsTolerancesAndCounters) {
    // Assigns the whole list, so the records hold these three enemies and no others.
    DataManager<LocalData>::Data().enemyRecords = {{"ZenkelMetal", 1}, {"ZenkelFrag", 1}, {"ZenkelCamo", 1}};
    auto* view = EnemyDetailScreenFactory::Instantiate(EnemyKind::ZenkelMetal);
    EXPECT_EQ(view->speedText->text, "1.2");
    // One line per resisted kind of attack, with a newline after the last one too. Normal comes
    // first here, while the sentence below begins with Sharp, whose factor of 0.25 is the smaller
    // one.
    EXPECT_EQ(view->resistanceText->text, "Normal Attacks\nSharp Attacks\n");
    EXPECT_EQ(view->countersText->text,
              "Shrugs off Sharp (x0.25) and Normal (x0.5) attacks.\n"
              "Hurt most by Blunt attacks (x1.5).");
    // The open screen is given another enemy. The exact comparisons show that the texts are
    // replaced and not appended to those of the enemy before.
    view->SetContext(EnemyKind::ZenkelFrag);
    EXPECT_EQ(view->attributeText->text, "It spawns 2 Zenkels when kiled.\n");
    view->SetContext(EnemyKind::ZenkelCamo);
    EXPECT_EQ(view->attributeText->text, "Camouflaged!\n");
    // Matched in parts, so that other units may be listed beside the Magician.
    EXPECT_THAT(view->countersText->text, AllOf(HasSubstr("Camouflaged: only "), HasSubstr("Magician")));
}

TEST_F(DictionaryScreensTest, CountersComeFromTheData) {
    // The lookup can come back empty, hence the check before the result is dereferenced.
    const auto airship = Master::GetEnemyMaster(EnemyKind::Airship);
    ASSERT_TRUE(airship);
    const auto reaching = DictionaryCounters::FamiliesReaching(*airship);
    // The airship flies, so a family is listed if it can hit flying enemies: the Sniper can, the
    // Cannon cannot.
    EXPECT_THAT(reaching, ::testing::Contains("Sniper"));
    EXPECT_THAT(reaching, ::testing::Not(::testing::Contains("Cannon")));
    EXPECT_THAT(DictionaryCounters::EnemyCounters(*airship), HasSubstr("Flying: only "));
    // The enemies are passed in because the sentences on what the unit is good and weak against
    // are drawn from comparing it with them.
    const std::string cannon = DictionaryCounters::TowerCounters(Master::GetTowerMaster(TowerKind::Cannon),
                                                                 Master::GetEnemyMasters());
    EXPECT_THAT(cannon, HasSubstr("Deals Blunt damage."));
    EXPECT_THAT(cannon, HasSubstr("Good against "));
    EXPECT_THAT(cannon, HasSubstr("Weak against "));
    // With an empty list of enemies the text still mentions the reach, so that sentence rests on
    // the unit's own data.
    EXPECT_THAT(DictionaryCounters::TowerCounters(Master::GetTowerMaster(TowerKind::Sniper), {}),
                HasSubstr("Reaches flying enemies."));
}

}  // namespace
