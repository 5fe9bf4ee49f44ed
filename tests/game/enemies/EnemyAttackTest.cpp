/*
 * Tests an enemy that throws stuns at units beside its road. A unit is a collider on the Tower
 * layer with a target component that counts stuns. Progress is read from two places: the log tells
 * when a search found a unit, and the unit tells when a stun arrived. The gap between the two is
 * where the second test kills the thrower or removes the target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/enemies/IEnemyAttackTarget.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using namespace Project;

// A unit standing beside the road, counting the stuns it takes.
class FakeUnit : public Engine::Component, public IEnemyAttackTarget {
public:
    glm::vec3 TargetPosition() const override { return transform().position(); }
    void SetDebuff(const DebuffData& debuff) override {
        if (debuff.kind == DebuffKind::Stun) {
            // Other ailments are ignored; the lifetime kept is that of the latest stun.
            ++stuns;
            stunSeconds = debuff.lifetime;
        }
    }
    int stuns = 0;
    float stunSeconds = 0;
};

class EnemyAttackTest : public EnemyTest {
protected:
    FakeUnit& Unit(glm::ivec2 tile) {
        auto& capsule = PhysicsTest::Spawn<Engine::CapsuleCollider>(
            "Unit", glm::vec3(tile.x * 1.5f, 0.0f, tile.y * 1.5f), Engine::Layers::Tower);
        capsule.SetCenter({0, 1, 0});
        return capsule.gameObject().AddComponent<FakeUnit>();
    }
    int Detections() const {
        // The log keeps growing through a test, so this is a running total; compare it with an
        // earlier value to see new detections.
        return static_cast<int>(std::count(logged.begin(), logged.end(), "Tower Detected!"));
    }
};

TEST_F(EnemyAttackTest, AttackerWaitsOutItsGraceThenStunsAUnitItSeesOncePerCooldown) {
    FakeUnit& unit = Unit({3, 2});
    std::vector<glm::ivec2> longRoad;
    for (int i = 0; i < 40; ++i) {
        longRoad.push_back({i % 2 == 0 ? 0 : 7, 0});  // back and forth along the road
    }
    Spawn(EnemyKind::ZenkelBlack, longRoad);  // throws, cooldown 4 s
    RunFrames(60 * 3);
    EXPECT_EQ(Detections(), 0) << "three seconds of grace after spawning";
    const int frames = RunUntil([&] { return unit.stuns > 0; }, 60 * 6);
    // RunUntil returns its limit when the condition never held, so a smaller number proves a stun
    // landed.
    EXPECT_LT(frames, 60 * 6);
    EXPECT_EQ(unit.stunSeconds, 2.0f);
    const int firstDetections = Detections();
    RunFrames(60 * 3);
    EXPECT_EQ(Detections(), firstDetections) << "the cooldown holds the next search";
    Engine::Time::timeScale = 0.0f;
    const int stunsBefore = unit.stuns;
    RunFrames(60 * 10);
    Engine::Time::timeScale = 1.0f;
    EXPECT_EQ(unit.stuns, stunsBefore) << "nothing is thrown while paused";
}

TEST_F(EnemyAttackTest, ThrowOfAnEnemyThatDiedOrAtAUnitThatWentIsDropped) {
    FakeUnit& unit = Unit({3, 2});
    std::vector<glm::ivec2> longRoad;
    for (int i = 0; i < 40; ++i) {
        longRoad.push_back({i % 2 == 0 ? 0 : 7, 0});
    }
    EnemyView& enemy = Spawn(EnemyKind::ZenkelBlack, longRoad);
    RunUntil([&] { return Detections() > 0; }, 60 * 10);
    ASSERT_GT(Detections(), 0);
    // The detection has just been logged but no stun has landed yet, so this death falls between
    // the search and the hit.
    enemy.TakePhysicalDamage(1e6f, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false, true);
    RunFrames(120);
    EXPECT_EQ(unit.stuns, 0);

    EnemyView& second = Spawn(EnemyKind::ZenkelBlack, longRoad);
    (void)second;
    const int before = Detections();
    RunUntil([&] { return Detections() > before; }, 60 * 10);
    ASSERT_GT(Detections(), before);
    Engine::GameObject::Destroy(&unit.gameObject());
    RunFrames(120);
    // The unit is destroyed by now, so the log is searched instead of its counter.
    EXPECT_TRUE(std::find(logged.begin(), logged.end(), "Stun!") == logged.end());
}

}  // namespace
