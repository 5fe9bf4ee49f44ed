/*
 * Runs particle systems on the headless application's clock and checks how many particles live
 * after a given number of frames. MakeSystem supplies a silent system that each fixture test then
 * configures before stepping it with RunFrames at 60 frames a second. The parameterised part
 * builds its system inactive instead, and watches the capacity of the particle list over a long
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/EffectGeometry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::ParticleSystem;

class ParticleSystemTest : public HeadlessTest {
protected:
    ParticleSystem& MakeSystem(const char* name, Engine::GameObject* parent = nullptr) {
        auto& system = Engine::GameObject::Create(name, parent).AddComponent<ParticleSystem>();
        // With no rate and equal lifetime limits, a test sees just the particles it asks for, and
        // each lives exactly as long as set.
        system.rateOverTime = 0;
        system.startLifetimeMin = system.startLifetimeMax = 0.5f;
        return system;
    }
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitOnTheGameClock) {
    ParticleSystem& system = MakeSystem("Sparks");
    system.bursts = {{0.0f, 5}, {0.5f, 3}};
    system.rateOverTime = 30;
    // Longer than the 70 frames this test runs, so no death disturbs the counts.
    system.startLifetimeMin = system.startLifetimeMax = 10;
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 5);  // the first burst; the rate has not produced one yet
    RunFrames(19);                         // 1/3 s
    EXPECT_EQ(system.particleCount(), 5 + 10);
    RunFrames(20);  // 2/3 s: past the second burst
    EXPECT_EQ(system.particleCount(), 5 + 3 + 20);
    // 70 frames are 7/6 s, and 30 per second gives 35 from the rate. The new cycle has given its
    // first burst of 5 but has not yet reached its second.
    RunFrames(30);  // a looping cycle starts again with its bursts
    EXPECT_EQ(system.particleCount(), 5 + 3 + 5 + 35);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndFadeOverIt) {
    ParticleSystem& system = MakeSystem("Puff");
    system.looping = false;
    system.bursts = {{0.0f, 10}};
    system.colorOverLifetimeEnd = Engine::Color(1, 1, 1, 0);
    system.sizeOverLifetimeEnd = 0;
    // The burst appears in the first frame, so it has aged 15 frames, or 0.25 s: half of its 0.5 s
    // life. Alpha and size both run to 0, so both stand at one half.
    RunFrames(16);
    ASSERT_EQ(system.particleCount(), 10);
    const auto& particle = system.particles().front();
    EXPECT_NEAR(system.ColorOf(particle).a, 0.5f, 0.02f);
    EXPECT_NEAR(system.SizeOf(particle), particle.size * 0.5f, 0.01f);
    RunFrames(13);  // just under 0.5 s old
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_TRUE(system.isPlaying());
    // Now 31 frames of age, about 0.517 s, which is past the lifetime.
    RunFrames(3);
    EXPECT_EQ(system.particleCount(), 0);
    // A one-shot effect stops once its cycle is over and its particles are gone.
    RunFrames(60);
    EXPECT_TRUE(system.isStopped());

    std::vector<Engine::EffectVertex> quads;
    // Playing a stopped one-shot starts its cycle anew, so the burst of 10 comes again.
    system.Play();
    RunFrames(1);
    Engine::EffectGeometry::AppendParticles(system, {1, 0, 0}, {0, 1, 0}, quads);
    // Each particle becomes a quad of two triangles, six vertices without sharing.
    EXPECT_EQ(quads.size(), 10u * 6u);
}

TEST_F(ParticleSystemTest, PauseAndStopReachChildSystems) {
    ParticleSystem& parent = MakeSystem("Effect");
    ParticleSystem& child = MakeSystem("Trail", &parent.gameObject());
    for (ParticleSystem* system : {&parent, &child}) {
        system->rateOverTime = 60;
        // Five seconds outlast the whole test, so a count changes through emission or clearing and
        // not through age.
        system->startLifetimeMin = system->startLifetimeMax = 5;
    }
    RunFrames(10);
    parent.Pause();
    const int before = child.particleCount();
    RunFrames(10);
    EXPECT_TRUE(child.isPaused());
    EXPECT_EQ(child.particleCount(), before);
    parent.Play();
    RunFrames(10);
    EXPECT_GT(child.particleCount(), before);
    // Stop ends emission but lets live particles finish; clearing removes them.
    parent.Stop();
    const int afterStop = child.particleCount();
    RunFrames(10);
    EXPECT_FALSE(child.isEmitting());
    EXPECT_EQ(child.particleCount(), afterStop);
    // The first argument carries the call to the children, the second removes live particles as
    // well.
    parent.Stop(true, true);
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_TRUE(child.isStopped());
    // Only the parent.
    parent.Play(false);
    RunFrames(5);
    EXPECT_GT(parent.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 0);
}

// One row of settings for ParticleRoomTest; the name also becomes the object's name and the test's
// suffix.
struct Emission {
    const char* name;
    float rate;
    float lifetime;
    std::vector<ParticleSystem::Burst> bursts;
    int maxParticles;
};

class ParticleRoomTest : public HeadlessTest, public ::testing::WithParamInterface<Emission> {};

// The list of live particles is made as large as the emission can keep alive while the effect
// loads, so playing it, cycle after cycle, never grows it.
TEST_P(ParticleRoomTest, PlayingNeverGrowsTheParticleList) {
    const Emission& emission = GetParam();
    Engine::GameObject& object = Engine::GameObject::Create(emission.name);
    // Kept inactive while the fields are set, so that the room is worked out from the final values
    // when the object is activated.
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.rateOverTime = emission.rate;
    system.startLifetimeMin = system.startLifetimeMax = emission.lifetime;
    system.bursts = emission.bursts;
    system.maxParticles = emission.maxParticles;
    object.SetActive(true);
    const size_t room = system.particles().capacity();
    int most = 0;
    // 300 frames are 5 s, longer than the longest lifetime of 3 s, so the number of live particles
    // has time to reach its peak.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        most = std::max(most, system.particleCount());
        ASSERT_EQ(system.particles().capacity(), room) << "grew at frame " << frame << " with " << most;
    }
    EXPECT_GT(most, 0);
    // The room must respect the cap too, not merely be large enough.
    EXPECT_LE(room, static_cast<size_t>(emission.maxParticles));
}

// The last row asks for far more than it may have: 200 per second over 3 s would be 600 live
// particles, against a cap of 64. The names must be unique and free of spaces, as GoogleTest
// builds test names from them.
INSTANTIATE_TEST_SUITE_P(Emissions, ParticleRoomTest,
                         ::testing::Values(Emission{"Rate", 40.0f, 0.7f, {}, 1000},
                                           Emission{"Bursts", 0.0f, 2.5f, {{0.0f, 12}, {0.5f, 4}}, 1000},
                                           Emission{"Both", 25.0f, 1.3f, {{0.2f, 30}}, 1000},
                                           Emission{"Capped", 200.0f, 3.0f, {{0.0f, 50}}, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
