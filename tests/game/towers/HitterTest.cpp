/*
 * Checks the things that carry a unit's hit (bullets, area hitters and fans) without a unit behind
 * them. A case lays out frozen giants, gives a pooled hitting object the shared counting dealer,
 * aims it and then steps frames. The hits come back through the dealer, so the tests read its list
 * for how many and whom, and ask IsHandedOut whether the object has ended its use. The shell path
 * and the sweep pictures are checked without enemies, from the computed points and the scale of
 * what is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/data/VectorExtensions.h"
#include "game/towers/AreaHitterView.h"
#include "game/towers/Ballitics.h"
#include "game/towers/HitterView.h"
#include "game/towers/ProjectileView_Bullet.h"
#include "game/towers/SweepView.h"
#include "game/towers/TowerComponents.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using namespace Project;

// Counts what its hitting objects report.
class CountingDealer : public IHitDealer {
public:
    // Takes no life, so the giants outlast every hit and a second hit on one of them shows up as
    // the same pointer twice in the list. Both lists grow together: entry i of one belongs to
    // entry i of the other.
    void DealDamage(EnemyView& enemy, glm::vec3, int order, bool) override {
        hits.push_back(&enemy);
        orders.push_back(order);
    }
    std::vector<EnemyView*> hits;
    std::vector<int> orders;
};

class HitterTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        RegisterTowerComponents();
        dealer = std::make_shared<CountingDealer>();
    }

    // Giants held in place along the road, one a tile.
    std::vector<EnemyView*> Row(int count, float x0 = 1.5f, float spacing = 1.5f) {
        // With the defaults Row(5) stands at x = 1.5, 3, 4.5, 6 and 7.5. The returned pointers
        // stay in that order, nearest first.
        std::vector<EnemyView*> row;
        for (int i = 0; i < count; ++i) {
            row.push_back(&Spawn(EnemyKind::ZenkelGiant));
        }
        RunFrames(2);
        // Placing comes after the frames above, so whatever the giants did in their first steps is
        // overwritten. The long freeze then keeps them there for the whole test.
        for (int i = 0; i < count; ++i) {
            row[static_cast<size_t>(i)]->transform().SetPosition(
                glm::vec3(x0 + spacing * static_cast<float>(i), 0, 0));
            row[static_cast<size_t>(i)]->SetDebuff({DebuffKind::Freeze, 1000.0f, 1.0f});
        }
        RunFrames(1);
        return row;
    }

    // Compares addresses, which works because the giants are held and unhurt, so one pointer means
    // one enemy throughout a test.
    int HitsOn(const EnemyView* enemy) const {
        return static_cast<int>(std::count(dealer->hits.begin(), dealer->hits.end(), enemy));
    }

    std::shared_ptr<CountingDealer> dealer;
};

struct PenetrationCase {
    int penetration;
    int hits;
};

class BulletPenetrationTest : public HitterTest, public ::testing::WithParamInterface<PenetrationCase> {};

TEST_P(BulletPenetrationTest, HitsUpToItsPenetrationAndEachEnemyOnce) {
    // The farthest giant stands at x = 7.5, well inside the range of 12 given below, so only the
    // penetration can keep the bullet from hitting all five.
    const auto row = Row(5);
    auto* bullet = ProjectileView::Create<ProjectileView_Bullet>("Bullet", host.parent);
    ASSERT_NE(bullet, nullptr);
    bullet->SetDamageDealer(std::shared_ptr<IHitDealer>(dealer));
    // Slow enough that it spends several steps inside each enemy.
    bullet->speed = 0.1f;
    bullet->SetTargetPosition(glm::vec3(0.0f, 0.6f, 0.0f), glm::vec3(20.0f, 0.6f, 0.0f), 12.0f,
                              GetParam().penetration, false);
    RunFrames(200);
    EXPECT_EQ(static_cast<int>(dealer->hits.size()), GetParam().hits);
    // The total above could also be reached by hitting one giant several times. At most one hit
    // each means that many different enemies.
    for (const EnemyView* enemy : row) {
        EXPECT_LE(HitsOn(enemy), 1);
    }
    EXPECT_FALSE(bullet->IsHandedOut());
    EXPECT_EQ(dealer->orders.front(), 0);
}

// A penetration of 0 still hits one enemy, the same as 1. The 8 is more than the row holds, so the
// count stops at the five giants.
INSTANTIATE_TEST_SUITE_P(Cases, BulletPenetrationTest,
                         ::testing::Values(PenetrationCase{0, 1}, PenetrationCase{1, 1},
                                           PenetrationCase{3, 3}, PenetrationCase{8, 5}));

TEST_F(HitterTest, AShotsReachDoesNotChangeWithTheGameSpeed) {
    // The same shot is flown at both speeds, and the speed is printed with a failure to tell the
    // rounds apart.
    for (float speed : {1.0f, 5.0f}) {
        Engine::Time::timeScale = speed;
        auto* bullet = ProjectileView::Create<ProjectileView_Bullet>("Bullet", host.parent);
        ASSERT_NE(bullet, nullptr);
        // The target is 30 units off but the range is only 4, so the range ends the flight and not
        // the arrival.
        bullet->SetTargetPosition(glm::vec3(0.0f, 5.0f, 20.0f), glm::vec3(30.0f, 5.0f, 20.0f), 4.0f, 0,
                                  false);
        float furthest = 0.0f;
        // The position is read before each frame, so the last value kept is from while the bullet
        // was still in flight. The loop relies on the bullet handing itself back.
        while (bullet->IsHandedOut()) {
            furthest = std::max(furthest, bullet->transform().position().x);
            RunFrames(1);
        }
        // Gone once it is more than sqrt(4 x 4 + 1) from its start; one step of 0.5 beyond at most.
        EXPECT_GT(furthest, std::sqrt(17.0f) - 0.5f) << speed;
        // The root of 17 is about 4.12, so the last place seen must lie above 3.62 and no further
        // than about 4.13, at either speed.
        EXPECT_LE(furthest, std::sqrt(17.0f) + 0.01f) << speed;
    }
    // The time scale is global and would carry over into the tests that run after this one.
    Engine::Time::timeScale = 1.0f;
}

TEST(BallisticsTest, AShellEightUnitsAwayLandsAfterOneSecondPeakingFourUp) {
    std::vector<glm::vec3> points;
    Ballitics::Calculate(glm::vec3(0.0f), glm::vec3(8.0f, 0.0f, 0.0f), 1.0f, 1.0f, points);
    // One point per 0.02 s step for 1 s, then the end.
    EXPECT_EQ(points.size(), 52u);
    EXPECT_EQ(points.back(), glm::vec3(8.0f, 0.0f, 0.0f));
    // Index 26 is half way: 4 of the 8 units along and at the top of the arc.
    EXPECT_NEAR(points[26].y, 4.0f, 1e-4f);
    EXPECT_NEAR(points[26].x, 4.0f, 1e-4f);
    // The same vector is passed again on purpose. Were the first path's points still in it, the
    // peak found below would be 4 and not 2.
    Ballitics::Calculate(glm::vec3(0.0f), glm::vec3(2.0f, 0.0f, 0.0f), 1.0f, 1.0f, points);
    float peak = 0.0f;
    for (const auto& point : points) {
        peak = std::max(peak, point.y);
    }
    // The height is half the distance here too, 2 / 2 = 1 would be wrong for it: a shot of 2 units
    // peaks at 2. The tolerance is wide because the sampled points need not fall exactly on the
    // top.
    EXPECT_NEAR(peak, 2.0f, 0.05f);
}

TEST_F(HitterTest, AnAreaHitterHitsAtMostItsLimitOnceEach) {
    // Fifteen giants from x = 0 to 1.4, all within 0.7 of the centre used below, so the limit of
    // 10 alone decides the count.
    const auto row = Row(15, 0.0f, 0.1f);
    AreaHitterView* area = AreaHitterView::Create(host.parent);
    ASSERT_NE(area, nullptr);
    area->SetDamageDealer(std::shared_ptr<IHitDealer>(dealer));
    area->SetData("Splash", glm::vec3(0.7f, 0.0f, 0.0f), 3.0f, 10);
    RunFrames(1);
    EXPECT_EQ(dealer->hits.size(), 10u);
    // Reaching the limit ends the hitter at once: a single frame was enough for it to be handed
    // back.
    EXPECT_FALSE(area->IsHandedOut());
}

TEST_F(HitterTest, AnAreaHitterAmongFewHitsEachOnceAndEndsAfterSixSteps) {
    // Giants at x = 0, 0.5 and 1 around a centre of 0.5. Three are too few to reach the limit of
    // 10, so the hitter has to end by its steps.
    const auto row = Row(3, 0.0f, 0.5f);
    AreaHitterView* area = AreaHitterView::Create(host.parent);
    area->SetDamageDealer(std::shared_ptr<IHitDealer>(dealer));
    area->SetData("Splash", glm::vec3(0.5f, 0.0f, 0.0f), 3.0f, 10);
    RunFrames(10);
    // The giants stay in the area for all of its steps, so three hits in all mean that it
    // remembers whom it has hit.
    EXPECT_EQ(dealer->hits.size(), 3u);
    EXPECT_FALSE(area->IsHandedOut());
}

TEST_F(HitterTest, AFanHitsOnlyInsideItsAngleAndStopsAtItsLimit) {
    // The row stands at x = 1.5, 3 and 4.5, all within the fan's reach of 5. One hit below is
    // therefore the work of the limit of 1.
    const auto row = Row(3, 1.5f, 1.5f);
    // Facing +x: the row lies ahead.
    HitterView* fan = HitterView::Create(host.parent);
    ASSERT_NE(fan, nullptr);
    fan->SetDamageDealer(std::shared_ptr<IHitDealer>(dealer));
    fan->transform().SetPosition(glm::vec3(0.0f));
    fan->transform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    fan->Draw(60.0f, 5.0f, 1.0f, 1, "");
    RunFrames(5);
    EXPECT_EQ(dealer->hits.size(), 1u);

    // The first fan's hit must not count against the second one, which reports to the same dealer.
    dealer->hits.clear();
    HitterView* away = HitterView::Create(host.parent);
    away->SetDamageDealer(std::shared_ptr<IHitDealer>(dealer));
    away->transform().SetPosition(glm::vec3(0.0f));
    away->transform().SetEulerAngles(glm::vec3(0.0f, -90.0f, 0.0f));
    // Turned the other way, the row lies behind it. The limit is raised to 10 so that it cannot be
    // what keeps the hits away.
    away->Draw(60.0f, 5.0f, 0.5f, 10, "");
    RunFrames(60);
    EXPECT_TRUE(dealer->hits.empty());
    // With no hit to use up its limit, the fan has to run out by itself within the sixty frames.
    EXPECT_FALSE(away->IsHandedOut());
}

// A fan shows as a fan; the hyper cannon's beam as a ray of its own, wide enough to read.
TEST_F(HitterTest, FansAndBeamsEachShowTheirOwnPicture) {
    // Draws one hitter and returns the sweep that came with it, or null if none did. No frame runs
    // in between, so the new sweep still has an age of exactly zero.
    const auto picture = [this](bool beam) -> SweepView* {
        HitterView* hitter = HitterView::Create(host.parent);
        if (beam) {
            hitter->DrawHyper(60.0f, 9.0f, 0.5f, 1, nullptr, "");
        } else {
            hitter->Draw(60.0f, 5.0f, 0.5f, 1, "");
        }
        SweepView* shown = nullptr;
        for (SweepView* sweep : host.parent->GetComponentsInChildren<SweepView>()) {
            if (sweep->IsHandedOut() && sweep->Age() == 0.0f) {
                shown = sweep;
            }
        }
        return shown;
    };
    SweepView* fan = picture(false);
    ASSERT_NE(fan, nullptr);
    EXPECT_TRUE(fan->fan->activeSelf());
    EXPECT_FALSE(fan->ray->activeSelf());
    // Lets the fan's sweep age, so that the search for age zero finds the beam's alone. The fan is
    // checked before this, because a pooled sweep may come back as the next picture.
    RunFrames(30);
    SweepView* beam = picture(true);
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(beam->fan->activeSelf());
    EXPECT_TRUE(beam->ray->activeSelf());
    EXPECT_GE(beam->transform().localScale().x, 0.5f * SweepView::beamWidth);
    // A reach of 9 gives a length scale of 9 x 0.4 = 3.6.
    EXPECT_NEAR(beam->transform().localScale().z, 9.0f * 0.4f, 1e-4f);
}

}  // namespace
