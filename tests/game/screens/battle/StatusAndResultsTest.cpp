/*
 * Checks what the player reads during and after a battle: the wave counter and banner, lives,
 * coins, messages, the preview of the next wave, the supply offers and the win and lose screens.
 * Most tests start a battle through the shared fixture, change it by commands or direct calls, and
 * let time pass where a timer or an animation is involved. The waits are chosen to fall just
 * before or after such a moment, so changing a duration in the game means adjusting them. The
 * banner texts and supply amounts are checked without a battle.
 */
#include <map>
#include <set>

#include "engine/core/Time.h"
#include "game/battle/BattleCommands.h"
#include "game/data/GameEvents.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/battle/LoseScreenView.h"
#include "game/screens/battle/SupplyScreenView.h"
#include "game/screens/battle/WinScreenView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Project::StageStatusScreenView;
using Project::WaveKind;

// One row of the banner table: the wave number and kind that go in, and the exact text expected
// back.
struct BannerCase {
    int wave;
    WaveKind kind;
    const char* text;
};

// Needs no battle, because BannerText is static and works from the wave number and kind alone.
class BannerTextTest : public testing::TestWithParam<BannerCase> {};

TEST_P(BannerTextTest, NamesTheWave) {
    EXPECT_EQ(StageStatusScreenView::BannerText(GetParam().wave, GetParam().kind), GetParam().text);
}

// A normal wave gives just its number and most other kinds add a suffix to it. The boss drops the
// number: wave 1 with Boss reads "BOSS".
INSTANTIATE_TEST_SUITE_P(Kinds, BannerTextTest,
                         testing::Values(BannerCase{3, WaveKind::Normal, "WAVE 3"},
                                         BannerCase{3, WaveKind::Elite, "WAVE 3- ELITE"},
                                         BannerCase{4, WaveKind::Special, "WAVE 4- SPECIAL"},
                                         BannerCase{8, WaveKind::Terrible, "WAVE 8- TERRIBLE"},
                                         BannerCase{5, WaveKind::SubBoss, "WAVE 5- Mini Boss"},
                                         BannerCase{1, WaveKind::Boss, "BOSS"}));

TEST_F(BattleScreensTest, TheCounterAndBannerFollowTheWaves) {
    Project::GameView& battle = StartTwoWaves(Context(
        {Group(Project::EnemyKind::Zenkel, 10, 5.0f), Separator(), Group(Project::EnemyKind::Zenkel, 2)}));
    EXPECT_TRUE(Status().wavePane->activeSelf());
    // The counter shows waves started, not the one coming up, so it stands at 0 until the first
    // start.
    EXPECT_EQ(Status().waveText->text, "0/2");
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_EQ(Status().waveText->text, "1/2");
    EXPECT_TRUE(Status().BannerShown());
    EXPECT_EQ(Status().BannerTextShown(), "WAVE 1");
    // Real time: the banner leaves after two seconds even at speed 5.
    Project::BattleCommands::SetSpeed(battle, 5);
    RunSeconds(2.1f);
    EXPECT_FALSE(Status().BannerShown());
}

TEST_F(BattleScreensTest, ASingleWaveBattleShowsNoCounterAndNoBanner) {
    // Without a separator the groups form a single wave. The counter and banner then stay hidden
    // even after the wave has started.
    Project::GameView& battle = StartTwoWaves(Context({Group(Project::EnemyKind::Zenkel, 2)}));
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_FALSE(Status().wavePane->activeSelf());
    EXPECT_FALSE(Status().BannerShown());
}

TEST_F(BattleScreensTest, ANewBannerCancelsThePendingHideOfTheLast) {
    StartTwoWaves();
    Status().UpdateWave(1, 10, WaveKind::Normal);
    // The first banner is due to leave at 2.0 seconds and the second appears at 1.5. The check at
    // 2.5 lies past the first hide, so a timer left running would already have removed the new
    // banner. The second is due at 3.5 and is gone by the last check at 3.6.
    RunSeconds(1.5f);
    Status().UpdateWave(2, 10, WaveKind::Boss);
    RunSeconds(1.0f);
    EXPECT_TRUE(Status().BannerShown());
    EXPECT_EQ(Status().BannerTextShown(), "BOSS");
    RunSeconds(1.1f);
    EXPECT_FALSE(Status().BannerShown());
}

TEST_F(BattleScreensTest, LivesCoinsAndMessagesFollowTheBattle) {
    Project::GameView& battle = StartTwoWaves();
    EXPECT_EQ(Status().lifeText->text, "10");
    EXPECT_EQ(Status().moneyText->text, "500");
    battle.Money.SetValue(620);
    EXPECT_EQ(Status().moneyText->text, "620");
    Project::GameEvents::Message().OnNext("Cannon ready");
    // The messages are sent one second apart. The final count comes about 5.2 seconds after the
    // first and 4.2 after the second, between their two ends.
    RunSeconds(1.0f);
    Project::GameEvents::Message().OnNext("Wall built");
    RunFrames(1);
    EXPECT_EQ(Status().messageContainer->elements.size(), 2u);
    RunSeconds(4.2f);
    // The first has gone after its five seconds, the second stays a second longer.
    int alive = 0;
    for (const auto& element : Status().messageContainer->elements) {
        // A finished message can leave an empty reference in the container, so the live elements
        // are counted instead of taking the size.
        alive += element ? 1 : 0;
    }
    EXPECT_EQ(alive, 1);
}

TEST_F(BattleScreensTest, TheIntervalPreviewCountsTheNextWaveFromTheSpawnQueue) {
    auto context = Context({Group(Project::EnemyKind::Zenkel, 3), Group(Project::EnemyKind::BossZenkel, 1)});
    StartTwoWaves(context);
    RunFrames(1);
    ASSERT_TRUE(Status().previewPane->activeSelf());
    const auto& rows = Status().previewContainer->elements;
    // One row for each kind, not for each unit. The boss comes first although its group was listed
    // second, and objects[0] is lit on its row alone.
    ASSERT_EQ(rows.size(), 2u);
    auto* boss = rows[0]->GetComponent<Orvane::Core::CommonListElement>();
    auto* crowd = rows[1]->GetComponent<Orvane::Core::CommonListElement>();
    EXPECT_EQ(boss->texts[1]->text, "x1");
    EXPECT_TRUE(boss->objects[0]->activeSelf());
    EXPECT_EQ(crowd->texts[1]->text, "x3");
    EXPECT_FALSE(crowd->objects[0]->activeSelf());
}

TEST_F(BattleScreensTest, AfterWaveOneTheSupplyOffersThreeOfItsFourRewardsAndGivesOne) {
    Project::GameView& battle = StartTwoWaves();
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    battle.EndWave();
    Project::SupplyScreenView* supply = Coordinator().Supply();
    ASSERT_NE(supply, nullptr);
    const std::map<Project::SupplyScreenView::Offer, std::string> expected{
        {Project::SupplyScreenView::Offer::Money, "+150"},
        {Project::SupplyScreenView::Offer::Life, "+2"},
        {Project::SupplyScreenView::Offer::Carts, "+5"},
        {Project::SupplyScreenView::Offer::Showers, "+2"}};
    std::set<Project::SupplyScreenView::Offer> kinds;
    // Which three of the four kinds are offered is left open, so each quantity is looked up by its
    // kind. The set then proves that no kind came twice.
    for (const auto& offer : supply->Offers()) {
        kinds.insert(offer.offer);
        EXPECT_EQ(offer.button->quantityText->text, expected.at(offer.offer));
    }
    EXPECT_EQ(kinds.size(), 3u);
    // Nothing can be taken while the offers grow in.
    EXPECT_FALSE(Project::BattleCommands::Execute("supply", {"1"}));
    RunSeconds(2.5f);
    ASSERT_TRUE(supply->Ready());
    // Read after the wave has ended, so that the differences below hold nothing but the reward.
    const int money = battle.Money.Value();
    const int life = battle.Life.Value();
    const auto& first = supply->Offers()[0];
    // A second press on the same offer and a press on another one must add nothing. If the first
    // offer is coins, money rises by 150 once and lives stay as they were; if it is carts or
    // showers, both stay unchanged.
    first.button->button->Press();
    first.button->button->Press();
    supply->Offers()[1].button->button->Press();
    const bool coins = first.offer == Project::SupplyScreenView::Offer::Money;
    const bool lives = first.offer == Project::SupplyScreenView::Offer::Life;
    EXPECT_EQ(battle.Money.Value(), money + (coins ? 150 : 0));
    EXPECT_EQ(battle.Life.Value(), life + (lives ? 2 : 0));
    EXPECT_EQ(Coordinator().SubScreenView(), nullptr);
}

// The coins tested here follow 125 plus 25 for each wave: 150 at wave 1, 250 at wave 5, 375 at
// wave 10. The lives fit 2 plus one for each full five waves.
TEST(SupplyQuantities, GrowWithTheWaves) {
    EXPECT_EQ(Project::SupplyScreenView::MoneyQuantity(1), 150);
    EXPECT_EQ(Project::SupplyScreenView::LifeQuantity(1), 2);
    EXPECT_EQ(Project::SupplyScreenView::MoneyQuantity(5), 250);
    EXPECT_EQ(Project::SupplyScreenView::LifeQuantity(5), 3);
    EXPECT_EQ(Project::SupplyScreenView::MoneyQuantity(10), 375);
    EXPECT_EQ(Project::SupplyScreenView::LifeQuantity(10), 4);
}

TEST_F(BattleScreensTest, TheWinScreenRevealsItsButtonsAndActsOnce) {
    auto context = Context({Group(Project::EnemyKind::Zenkel, 1)});
    int exits = 0;
    // Only a way out is given and no next stage, which is why the exit button is active below and
    // the next button is not.
    context->exitCallback = [&] { ++exits; };
    Project::GameView& battle = StartTwoWaves(context);
    battle.OnWin();
    auto* win = Engine::GameObject::Find("WinScreenView")->GetComponent<Project::WinScreenView>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->exitButton->gameObject().activeSelf());
    EXPECT_FALSE(win->nextButton->gameObject().activeSelf());
    RunSeconds(1.5f);
    // The exit button object is active from the start, but the buttons count as shown only after a
    // delay that ends between 1.5 and 1.8 seconds.
    EXPECT_FALSE(win->ButtonsShown());
    RunSeconds(0.3f);
    EXPECT_TRUE(win->ButtonsShown());
    // Two presses must call the callback once, or leaving the battle would be handled twice.
    win->exitButton->Press();
    win->exitButton->Press();
    EXPECT_EQ(exits, 1);
}

TEST_F(BattleScreensTest, TheLoseScreenAlwaysOffersRestartAndExitOnlyWithAWayOut) {
    // This context has no exit callback, so restarting is the one choice the lose screen can
    // offer.
    Project::GameView& battle = StartTwoWaves(Context({Group(Project::EnemyKind::Zenkel, 1)}, 1));
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    battle.OnLose();
    auto* lose = Engine::GameObject::Find("LoseScreenView")->GetComponent<Project::LoseScreenView>();
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->restartButton->gameObject().activeSelf());
    EXPECT_FALSE(lose->exitButton->gameObject().activeSelf());
    EXPECT_FALSE(lose->continueButton->gameObject().activeSelf());
}

}  // namespace
