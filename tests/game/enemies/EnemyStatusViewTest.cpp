/*
 * Tests what an enemy's status view shows and what its hits and death leave behind: damage
 * numbers, "Miss!", ailment icons, stains and a falling body. A test spawns an enemy, attaches a
 * view with Watch, and then causes hits or ailments on the enemy and reads the result from the
 * view, the stain layer or the scene. Several tests call the view's FixedUpdate by hand, so texts
 * advance by exact steps without the enemy moving. Texts, views and bodies are pooled, so handles,
 * idle counts and sets of seen addresses show whether objects are returned and reused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/DecalLayer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/GlyphText.h"
#include "engine/ui/UIComponentFields.h"
#include "game/enemies/DamageTextView.h"
#include "game/enemies/EnemyStatusView.h"
#include "game/enemies/KetchupStain.h"
#include "game/enemies/RagdollView.h"
#include "game/pool/PooledRef.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using namespace Project;

const Engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);

// An enemy on the road with its status view, as the spawner sets them up.
class EnemyStatusViewTest : public EnemyTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since it installs the systems and creates the battle
        // object that Watch uses as parent.
        EnemyTest::SetUp();
        Engine::UIComponentFields::RegisterAll();
        EnemyStatusView::Register();
        DamageTextView::Register();
        Engine::GlyphText::Register();
    }

    EnemyStatusView& Watch(EnemyView& enemy) {
        EnemyStatusView& view = EnemyStatusView::Create(host.parent);
        view.SetEnemy(enemy);
        return view;
    }

    static DamageTextView& Newest(const EnemyStatusView& view) {
        EXPECT_FALSE(view.DamageTexts().empty());
        // Texts are kept from oldest to newest, so the last one belongs to the latest hit.
        return *view.DamageTexts().back().Get();
    }
};

struct NumberCase {
    float damage;
    bool critical;
    int least, most;  // the shown figure, about ten times the damage
};

class DamageNumberTest : public EnemyStatusViewTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DamageNumberTest, ShowsAboutTenTimesTheDamageAndCriticalHitsBigAndYellow) {
    const NumberCase& hit = GetParam();
    EnemyView& enemy = Spawn(EnemyKind::ZenkelElite);
    RunFrames(2);
    EnemyStatusView& view = Watch(enemy);
    // The hits land with no step in between, so no text can run out its time; it is the limit on
    // texts at once that trims twenty to the newest few.
    for (int i = 0; i < 20; ++i) {
        enemy.TakePhysicalDamage(hit.damage, AttackKind::Normal, {}, nullptr, Engine::Color::black(),
                                 hit.critical);
    }
    // An upper bound of 0 marks the case without a number: 0.05 damage would show as about 0.5,
    // less than one point.
    if (hit.most == 0) {
        EXPECT_TRUE(view.DamageTexts().empty()) << "nothing below one shown point";
        return;
    }
    ASSERT_EQ(view.DamageTexts().size(), EnemyStatusView::textsAtOnce)
        << "the newest stay, the oldest made way";
    for (const auto& held : view.DamageTexts()) {
        const DamageTextView& text = *held.Get();
        const int figure = std::stoi(std::string(text.damageText->text()));
        EXPECT_GE(figure, hit.least);
        EXPECT_LE(figure, hit.most);
        const Engine::Color expected = hit.critical ? DamageTextView::criticalColor : Engine::Color::white();
        EXPECT_EQ(text.damageText->color, expected);
        EXPECT_FLOAT_EQ(text.transform().localScale().x, hit.critical ? 2.0f : 1.0f);
        const glm::vec3 at = text.transform().localPosition();
        // Each starts up to 30 from where the last one started, if that lay within 15 of the
        // origin (else from the origin): never more than 75 out.
        EXPECT_LT(std::abs(at.x), 75.0f);
    }
}

// A damage of 3 shows as about 30, and the range 27 to 33 leaves a tenth either way for the random
// spread.
INSTANTIATE_TEST_SUITE_P(Hits, DamageNumberTest,
                         ::testing::Values(NumberCase{3.0f, true, 27, 33}, NumberCase{3.0f, false, 27, 33},
                                           NumberCase{0.05f, false, 0, 0}));

TEST_F(EnemyStatusViewTest, DodgedHitsSayMissAndTextsRiseForTwentyOneStepsThenGoBack) {
    Engine::Random::InitState(3);
    EnemyView& fries = Spawn(EnemyKind::Fries);  // dodges a fifth of physical hits
    RunFrames(2);
    EnemyStatusView& view = Watch(fries);
    int misses = 0;
    auto counted = fries.OnMiss.Subscribe([&] { ++misses; });
    while (misses == 0) {
        // The hit is flagged critical on purpose: the checks below show that a miss still gets
        // white text at normal size.
        fries.TakePhysicalDamage(0.0f, AttackKind::Normal, {}, nullptr, Engine::Color::black(), true);
    }
    ASSERT_EQ(view.DamageTexts().size(), 1u) << "hits of no damage show nothing";
    DamageTextView& miss = Newest(view);
    EXPECT_EQ(miss.damageText->text(), "Miss!");
    EXPECT_EQ(miss.damageText->color, Engine::Color::white());
    EXPECT_FLOAT_EQ(miss.transform().localScale().x, 1.0f);
    const glm::vec3 start = miss.transform().localPosition();
    EXPECT_LE(std::abs(start.x), 10.0f);
    EXPECT_LE(std::abs(start.y), 10.0f);

    // The reference stays usable after the text goes back to the pool and so cannot tell that it
    // left; the handle turns false at that moment.
    PooledRef<DamageTextView> handle(miss);
    int steps = 0;
    while (handle && steps < 100) {
        view.FixedUpdate();
        // A step counts only if the text survived it. After step 20 it stands 80 above its start,
        // and step 21 returns it, so the count ends at 20.
        if (handle) {
            ++steps;
            EXPECT_FLOAT_EQ(miss.transform().localPosition().y, start.y + 4.0f * static_cast<float>(steps));
        }
    }
    EXPECT_EQ(steps, 20) << "gone at the 21st step";
    EXPECT_TRUE(view.DamageTexts().empty());
    // One idle text means that the hits before the miss never took another from the pool.
    EXPECT_EQ(ReusablePool::IdleCount(DamageTextView::prefabPath), 1u);
}

TEST_F(EnemyStatusViewTest, ASteadyStreamOfHitsReusesTheSameFewTexts) {
    EnemyView& elite = Spawn(EnemyKind::ZenkelElite);
    RunFrames(2);
    EnemyStatusView& view = Watch(elite);
    std::set<const DamageTextView*> seen;
    size_t most = 0;
    for (int step = 0; step < 600; ++step) {
        if (step % 3 == 0) {
            // Each hit shows as about 2 points, enough for a number, and the 200 hits add up to
            // just 40 damage, so the elite outlives the stream.
            elite.TakePhysicalDamage(0.2f, AttackKind::Normal, {}, nullptr, Engine::Color::black(),
                                     step % 9 == 0);
            seen.insert(view.DamageTexts().back().Get());
        }
        view.FixedUpdate();
        // Measured after the update: at step 18 the texts from steps 0, 3, 6, 9, 12, 15 and 18 are
        // alive, which makes seven, and step 20 removes the first before another comes.
        most = std::max(most, view.DamageTexts().size());
    }
    EXPECT_EQ(most, 7u) << "a text lives 21 steps, one comes every third";
    EXPECT_LE(seen.size(), most + 1) << "200 numbers from the views the pool already had";
    // The enemy's end takes its texts along.
    elite.Dispose();
    EXPECT_FALSE(view.IsHandedOut());
    // The idle count equals the number of different texts seen, so none was lost and none returned
    // twice.
    EXPECT_EQ(ReusablePool::IdleCount(DamageTextView::prefabPath), seen.size());
}

TEST_F(EnemyStatusViewTest, IconsFollowTheAilmentsAndCamouflage) {
    EnemyView& camo = Spawn(EnemyKind::ZenkelCamo);
    RunFrames(2);
    EnemyStatusView& view = Watch(camo);
    struct Icon {
        DebuffKind kind;
        Engine::GameObject* icon;
    };
    const std::vector<Icon> icons{{DebuffKind::Slow, view.slowIcon.Get()},
                                  {DebuffKind::Stun, view.stunIcon.Get()},
                                  {DebuffKind::Burning, view.burningIcon.Get()},
                                  {DebuffKind::Poison, view.poisionIcon.Get()}};
    auto shown = [&] {
        // The camouflage flag comes first, then the icons in the order of the list above: slow,
        // stun, burning, poison.
        std::vector<bool> now{view.camoIcon->activeSelf()};
        for (const Icon& icon : icons) {
            now.push_back(icon.icon->activeSelf());
        }
        return now;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
    camo.SetDebuff({DebuffKind::Slow, 0.2f, 1.0f});
    // The tiny strength keeps the poison from killing the enemy while its icon is being watched.
    camo.SetDebuff({DebuffKind::Poison, 5.0f, 0.01f});
    camo.SetDebuff({DebuffKind::Freeze, 5.0f, 1.0f});
    view.FixedUpdate();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, true})) << "freezing has no icon";
    auto* slow = dynamic_cast<Engine::RectTransform*>(&view.slowIcon->transform());
    auto* poison = dynamic_cast<Engine::RectTransform*>(&view.poisionIcon->transform());
    // Of the icons showing, slow has to stand to the left of poison.
    EXPECT_LT(slow->anchoredPosition.x, poison->anchoredPosition.x);
    // Slow lasts 0.2 s, about 12 frames, so the limit of 60 is reached only if it fails to end;
    // the icon check below would then fail.
    RunUntil([&] { return !camo.Debuffs().Has(DebuffKind::Slow); }, 60);
    for (int i = 0; i < 3; ++i) {
        camo.TakePhysicalDamage(0.01f, AttackKind::Liquid, {}, nullptr, Engine::Color::black(), false);
    }
    // New ailments are added after slow has gone and the cover is off, so one update has to hide
    // two icons and show two others.
    camo.SetDebuff({DebuffKind::Stun, 5.0f, 1.0f});
    camo.SetDebuff({DebuffKind::Burning, 5.0f, 0.01f});
    view.FixedUpdate();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true, true}))
        << "uncovered after three liquid hits, slow ran out";
}

TEST_F(EnemyStatusViewTest, ColouredHitsStainTheBoardAndADeathStainsWider) {
    EnemyView& zenkel = Spawn(EnemyKind::ZenkelElite);
    RunFrames(2);
    Engine::DecalLayer& stains = KetchupStain::Layer(*host.parent);
    EXPECT_EQ(&stains, &KetchupStain::Layer(*host.parent)) << "one layer per battle";
    const glm::vec3 hit = zenkel.transform().position() + glm::vec3(0.3f, 0.5f, 0.0f);
    zenkel.TakePhysicalDamage(1, AttackKind::Normal, hit, nullptr, Engine::Color::black(), false);
    EXPECT_EQ(stains.count(), 0) << "black leaves no stain";
    zenkel.TakePhysicalDamage(1, AttackKind::Normal, hit, nullptr, red, false);
    ASSERT_EQ(stains.count(), 1);
    const Engine::DecalLayer::Splat splat = stains.At(0);
    // Stains lie flat on the board: a splat's two coordinates are the world's x and z, and the
    // hit's height is dropped.
    EXPECT_LT(glm::distance(splat.position, glm::vec2(hit.x, hit.z)), 0.2f);
    EXPECT_GT(splat.color.r, 0.6f) << "the hit's red, dried a little darker";
    EXPECT_LT(splat.color.g + splat.color.b, 0.01f);
    zenkel.TakePhysicalDamage(1, AttackKind::Normal, hit, nullptr, red, false);
    zenkel.TakePhysicalDamage(1, AttackKind::Normal, hit, nullptr, red, false);
    // Of the coloured hits the first leaves a stain, the second and third do not, and the fourth
    // does again.
    EXPECT_EQ(stains.count(), 1) << "the next two coloured hits splash nothing";
    // The killing blow is that fourth hit, so it adds two stains at once, its own and the death's,
    // taking the count from 1 to 3.
    EXPECT_TRUE(zenkel.TakePhysicalDamage(1000, AttackKind::Normal, hit, nullptr, red, false));
    ASSERT_EQ(stains.count(), 3) << "the fourth hit and the death";
    // The death's stain is the last one added, at index 2, and is compared with the first hit's
    // splat, copied earlier.
    EXPECT_GT(stains.At(2).size, splat.size * 1.5f);
}

// The enemy is back in the pool at its death, as without a rag-doll; the body it leaves falls apart
// on its own, and a steady stream of deaths reuses the same few bodies.
TEST_F(EnemyStatusViewTest, ARagDollLeavesABodyThatFliesFromTheBlowThenBursts) {
    EnemyView& zenkel = Spawn(EnemyKind::Zenkel);
    RunFrames(2);
    ASSERT_TRUE(zenkel.ragdollOnDeath);
    // The place is noted before the blow, because the enemy is back in the pool as soon as the
    // call returns.
    const glm::vec3 fell = zenkel.transform().position();
    // Hit from the far side in x: the body flies towards -x.
    EXPECT_TRUE(
        zenkel.TakePhysicalDamage(100, AttackKind::Normal, fell + glm::vec3(2, 0, 0), nullptr, red, false));
    EXPECT_FALSE(zenkel.IsHandedOut());
    // The body is an object of its own under the battle, so it is searched for there and not on
    // the enemy.
    auto bodies = host.parent->GetComponentsInChildren<RagdollView>();
    ASSERT_EQ(bodies.size(), 1u);
    RagdollView& body = *bodies.front();
    EXPECT_TRUE(body.IsFalling());
    EXPECT_LT(body.Velocity().x, -3.0f);
    RunFrames(10);
    EXPECT_GT(body.transform().position().y, fell.y) << "hops";
    PooledRef<RagdollView> handle(body);
    const int frames = RunUntil([&] { return !handle; }, 120);
    // Ten frames have already run, so 25 more allow 35 in total, a little slack over the 30 that
    // make half a second.
    EXPECT_LE(frames, 25) << "half a second in all";
    // The pool keeps the returned body, so its last position can still be read here.
    EXPECT_LT(body.transform().position().x, fell.x - 0.5f);

    std::set<const RagdollView*> seen;
    for (int death = 0; death < 20; ++death) {
        EnemyView& next = Spawn(EnemyKind::Zenkel);
        RunFrames(5);
        next.TakePhysicalDamage(100, AttackKind::Normal, next.transform().position(), nullptr, red, false);
        for (RagdollView* fallen : host.parent->GetComponentsInChildren<RagdollView>()) {
            // The set holds distinct addresses over twenty deaths, so a body that is reused counts
            // once.
            seen.insert(fallen);
        }
    }
    // With 30 / 5 = 6 bodies in the air at a time, the limit of 7 leaves room for one overlapping
    // at the moment of a death.
    EXPECT_LE(seen.size(), 7u) << "a body lasts 30 steps, one falls every fifth";
}

}  // namespace
