/*
 * Drives small visual helper components frame by frame and checks what they leave on renderers,
 * transforms and particle systems. A frame lasts 1/60 s, so the expected values are worked out
 * from frame counts, and the global time scale is changed in places to tell game time from real
 * time. The material switch and the pulsing scale listen to one static signal; a test that turns
 * it on also turns it off before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/framework/ui/AutoEnlarge.h"
#include "game/framework/ui/BattleScaleSignal.h"
#include "game/framework/ui/Looker.h"
#include "game/framework/ui/MaterialSwitch.h"
#include "game/framework/ui/ParticleCollision.h"
#include "game/framework/ui/ScaleObject.h"
#include "game/framework/ui/SelfRotate.h"
#include "tests/engine/physics/PhysicsTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Material;
using Orvane::Core::BattleScaleSignal;

// Physics for particle hits, tweens for the animated helpers.
class EffectHelpersTest : public PhysicsTest {
protected:
    // The base set-up has to come first, because the reactive system is installed into its app.
    void SetUp() override {
        PhysicsTest::SetUp();
        Engine::ReactiveSystem::Install(*app);
    }
    void TearDown() override {
        // Two tests change this global; without the reset the next test would start slowed or
        // paused.
        Engine::Time::timeScale = 1;
        PhysicsTest::TearDown();
    }
};

TEST_F(EffectHelpersTest, MaterialSwitchCyclesWhileTheScaleSignalIsOn) {
    auto plain = std::make_shared<Material>();
    auto first = std::make_shared<Material>();
    auto second = std::make_shared<Material>();
    GameObject& object = GameObject::Create("Highlight");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>(plain);
    auto& materials = object.AddComponent<Orvane::Core::MaterialSwitch>();
    materials._listMaterial = {first, second};
    materials.TimeBetweenSwitch = 0.035f;  // two frames at full speed
    // Samples the material after each single frame, so a switch shows up at the exact frame where
    // it happens.
    auto shown = [&](int frames) {
        std::vector<Material*> seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            seen.push_back(renderer.material.get());
        }
        return seen;
    };
    EXPECT_EQ(materials._defaultMaterial, plain);
    EXPECT_EQ(shown(2), (std::vector<Material*>{plain.get(), plain.get()}));

    BattleScaleSignal::OnScaleObject().OnNext(true);
    // The signal takes effect in the very next frame, and after the last list entry the cycle
    // wraps to the first.
    EXPECT_EQ(shown(5),
              (std::vector<Material*>{first.get(), first.get(), second.get(), second.get(), first.get()}));
    Engine::Time::timeScale = 0.5f;  // the switch slows with the game
    // The cycle carries on from the frame already shown above: the first material gets one frame
    // at full speed and two at half speed, then the second holds for four.
    EXPECT_EQ(shown(6), (std::vector<Material*>{first.get(), first.get(), second.get(), second.get(),
                                                second.get(), second.get()}));

    BattleScaleSignal::OnScaleObject().OnNext(false);
    // Turning the signal off restores the default in one frame, even in the middle of the cycle.
    EXPECT_EQ(shown(1), (std::vector<Material*>{plain.get()}));
}

TEST_F(EffectHelpersTest, ParticlesTouchingTheParticleLayerStopTheSystem) {
    struct Case {
        int layer;
        bool trigger;
        bool stops;
    };
    // Only a solid collider on the particle layer stops emission. The other two cases each change
    // one property of that one, first the layer and then the trigger flag.
    for (const Case& c :
         {Case{Engine::Layers::ParticleCollider, false, true}, Case{Engine::Layers::Default, false, false},
          Case{Engine::Layers::ParticleCollider, true, false}}) {
        auto& ceiling = Spawn<Engine::BoxCollider>("Ceiling", {0, 2, 0}, c.layer);
        ceiling.SetSize({6, 0.5f, 6});
        ceiling.SetIsTrigger(c.trigger);
        GameObject& effect = GameObject::Create("Fountain");
        auto& particles = effect.AddComponent<Engine::ParticleSystem>();
        particles.startSpeedMin = particles.startSpeedMax = 6;  // straight up into the ceiling
        particles.shapeAngle = 0;
        effect.AddComponent<Orvane::Core::ParticleCollision>().particleSystem = particles;
        // At 6 units a second the ceiling 2 units up is met after about a third of a second,
        // within the 0.5 s run here.
        RunFrames(30);
        EXPECT_EQ(particles.isEmitting(), !c.stops) << c.layer << " " << c.trigger;
        // Removed at once, so the next case does not run under this ceiling.
        GameObject::DestroyImmediate(&effect);
        GameObject::DestroyImmediate(&ceiling.gameObject());
    }
}

TEST_F(EffectHelpersTest, SelfRotateSpinsEvenlyAndTurnsBackOnReset) {
    GameObject& wheel = GameObject::Create("Wheel");
    auto& rotate = wheel.AddComponent<Orvane::Core::SelfRotate>();  // -10 degrees about z per 0.07 s
    // The first frame only starts the spin. The 21 after it last five steps of 0.07 s, so the
    // wheel stands at 5 * -10 = -50 degrees, which reads as 310.
    RunFrames(1 + 21);                                              // 0.35 s
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 360 - 50, 0.01f);
    RunFrames(2);
    // The turn is continuous, not stepped: two frames are 0.033 s, which adds 10 * 0.033 / 0.07 =
    // 4.76 degrees and gives about 305.24.
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 360 - 50 - 10.0f * (2 / 60.0f) / 0.07f, 0.01f);

    // The reset turns back over time. After 16 frames the angle has to lie between 180 and 359, on
    // the short way up from 305 to 360, and after 31 frames the wheel is upright.
    rotate.ResetRotation();
    RunFrames(16);
    float halfway = wheel.transform().localEulerAngles().z;
    EXPECT_GT(halfway, 180);
    EXPECT_LT(halfway, 359);
    RunFrames(15);  // 0.5 s in all
    EXPECT_NEAR(glm::angle(wheel.transform().rotation()), 0, 1e-3f);
    EXPECT_FALSE(rotate.rotation.IsActive());
    EXPECT_FALSE(rotate.isPlay);

    GameObject& still = GameObject::Create("Still");
    // Inactive while the component is added, so Play(false) is in place before it first wakes; the
    // wheel above began to spin without being told to.
    still.SetActive(false);
    still.AddComponent<Orvane::Core::SelfRotate>().Play(false);
    still.SetActive(true);
    RunFrames(10);
    EXPECT_EQ(still.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(EffectHelpersTest, SelfRotateDestructsInRealTime) {
    GameObject& wheel = GameObject::Create("Wheel");
    wheel.AddComponent<Orvane::Core::SelfRotate>().Destruct(0.2f);
    // Reads false once the object is destroyed, where a plain pointer would dangle.
    Engine::Ref<GameObject> alive(wheel);
    Engine::Time::timeScale = 0;  // a paused game still removes it
    // 11 frames are 0.183 s, just short of the 0.2 s asked for; two more make 0.217 s.
    RunFrames(11);
    EXPECT_TRUE(alive);
    RunFrames(2);
    EXPECT_FALSE(alive);
}

TEST_F(EffectHelpersTest, AutoEnlargeWaitsItsDelayAndStartsOverWhenReenabled) {
    GameObject& pop = GameObject::Create("Pop");
    // Inactive until the delay is set, so the first wait already uses 0.1 s.
    pop.SetActive(false);
    auto& enlarge = pop.AddComponent<Orvane::Core::AutoEnlarge>();
    enlarge.delay = 0.1f;
    Engine::Ref<GameObject> alive(pop);
    pop.SetActive(true);
    // 0.083 s, still inside the delay. The 13 frames after it reach 0.3 s, which is 0.2 s into the
    // growth.
    RunFrames(5);
    EXPECT_EQ(pop.transform().localScale(), glm::vec3(0.0f));
    RunFrames(13);
    EXPECT_GT(pop.transform().localScale().x, 0.5f);

    pop.SetActive(false);  // the pop is off: back to nothing, and it stays
    EXPECT_EQ(pop.transform().localScale(), glm::vec3(0.0f));
    // Longer than the 24 frames a whole run takes, so an old run still going in the background
    // would have removed the object by now.
    RunFrames(30);
    ASSERT_TRUE(alive);
    pop.SetActive(true);
    RunFrames(6 + 18 - 2);  // the whole delay and growth again
    EXPECT_TRUE(alive);
    RunFrames(3);
    EXPECT_FALSE(alive);
}

TEST_F(EffectHelpersTest, ScaleObjectPulsesWhileTheSignalIsOn) {
    GameObject& marker = GameObject::Create("Marker");
    auto& pulse = marker.AddComponent<Orvane::Core::ScaleObject>();
    pulse.maxSize = 1.5f;
    pulse.growFactor = 3;  // 0.05 a frame
    pulse.waitTime = 0.1f;
    RunFrames(1);
    float largest = 1, smallest = 1;
    BattleScaleSignal::OnScaleObject().OnNext(true);
    // Growing by 0.5 takes 10 frames and shrinking as many; with waits of 6 frames between them,
    // 60 frames cover a full pulse.
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        largest = std::max(largest, marker.transform().localScale().x);
        smallest = std::min(smallest, marker.transform().localScale().x);
    }
    // A step is 0.05, so the scale may pass its limit by up to one step before it turns.
    EXPECT_NEAR(largest, 1.5f, 0.051f);
    EXPECT_NEAR(smallest, 1.0f, 0.051f);
    EXPECT_TRUE(pulse.IsActive);
    BattleScaleSignal::OnScaleObject().OnNext(false);
    // The size is restored inside the OnNext call, before another frame runs; the ten frames after
    // it show that no pulse is still at work.
    EXPECT_EQ(marker.transform().localScale(), glm::vec3(1.0f));
    RunFrames(10);
    EXPECT_EQ(marker.transform().localScale(), glm::vec3(1.0f));
}

TEST_F(EffectHelpersTest, LookerTurnsOnlyAboutTheVertical) {
    GameObject& target = GameObject::Create("Target");
    // Due +x of the looker gives a yaw of 90 degrees. The height of 3 would tilt a full look-at,
    // so the zero pitch shows that it is ignored.
    target.transform().SetPosition({5, 3, 0});
    auto& looker = GameObject::Create("Looker").AddComponent<Orvane::Core::Looker>();
    looker.target = target.transform();
    RunFrames(1);
    EXPECT_NEAR(looker.transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(looker.transform().eulerAngles().x, 0, 1e-3f);
}

}  // namespace
