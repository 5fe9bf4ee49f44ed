/*
 * Checks how game time, real time and fixed steps advance together. Frames are driven in three
 * ways: through the headless fixture, by direct calls on Engine::Time, and through a windowed
 * Application that is handed its frame lengths. The clock state is static, so the tests that call
 * Time directly reset it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Counts the fixed steps it receives, so that tests can compare them with the game time that
// passed.
class FixedCounter : public Engine::Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class VirtualClockTest : public HeadlessTest, public ::testing::WithParamInterface<float> {};

// Sixty frames make one real second. At scale 5 that is 5 s of game time and 250 steps; at scale 0
// both stand still while real time goes on.
TEST_P(VirtualClockTest, AdvancesOneSixtiethPerFrameAtAnyScale) {
    const float scale = GetParam();
    auto& counter = Engine::GameObject::Create("Counter").AddComponent<FixedCounter>();
    Engine::Time::timeScale = scale;
    auto wallBefore = Engine::Clock::Now();
    RunFrames(60);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup, 1.0f, 1e-4);
    EXPECT_NEAR(Engine::Time::time, scale, 1e-3);
    // Clock::Now has to follow the simulated second to within a microsecond, however fast the
    // frames really run.
    EXPECT_NEAR(std::chrono::duration<double>(Engine::Clock::Now() - wallBefore).count(), 1.0, 1e-6);
    // 0.02 s of game time per fixed step.
    EXPECT_NEAR(counter.steps, scale * 50, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, VirtualClockTest, ::testing::Values(0.0f, 1.0f, 5.0f));

TEST(TimeTest, DeltaIsCappedAtAThirdOfASecond) {
    Engine::Time::Reset();
    Engine::Time::BeginFrame(2.0f);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledDeltaTime, 2.0f);
}

TEST(TimeTest, GameClockDoesNotDriftOverALongHeadlessRun) {
    Engine::Time::Reset();
    // 30000 frames of 1/60 s make 500 s, while 30000 fixed steps of 0.02 s make 600 s. The tight
    // tolerances leave little room for rounding errors to add up.
    for (int i = 0; i < 30000; ++i) {
        Engine::Time::BeginFrame(Engine::Application::headlessFrameSeconds);
        Engine::Time::BeginFixedStep();
    }
    EXPECT_NEAR(Engine::Time::time, 500.0f, 1e-3f);
    EXPECT_NEAR(Engine::Time::timeAsDouble, 500.0, 1e-3);
    EXPECT_NEAR(Engine::Time::timeSinceLevelLoad, 500.0f, 1e-3f);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup, 500.0f, 1e-3f);
    EXPECT_NEAR(Engine::Time::fixedTime, 600.0f, 1e-3f) << "one 0.02 s step per call";
}

TEST(TimeTest, ALongFastFrameRunsTheCapAndDropsTheRestOnceSaid) {
    Engine::Application windowed(Engine::RunMode::Windowed);
    Engine::Log::SetEnabled(true);
    std::vector<std::string> logged;
    // The sink writes to a local vector by reference, so the previous sink has to be back in place
    // before this test returns.
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    auto& counter = Engine::GameObject::Create("Counter").AddComponent<FixedCounter>();
    Engine::Time::timeScale = 5;
    // Speed 5 at 30 frames a second runs in full: five seconds of game time in 30 frames.
    for (int i = 0; i < 30; ++i) {
        windowed.RunFrame(1.0f / 30.0f);
    }
    EXPECT_EQ(counter.steps, 250);
    EXPECT_TRUE(logged.empty());

    counter.steps = 0;
    const float before = Engine::Time::time;
    // A third of a second at speed 5 asks for 1.67 s, about 83 steps, which is more than the cap
    // lets through.
    windowed.RunFrame(1.0f / 3.0f);
    EXPECT_EQ(counter.steps, Engine::Time::maximumFixedStepsPerFrame);
    EXPECT_NEAR(Engine::Time::time - before, Engine::Time::maximumFixedStepsPerFrame * 0.02f, 1e-4f)
        << "the game clock drops what the steps did not run";
    EXPECT_NEAR(Engine::Time::deltaTime, Engine::Time::maximumFixedStepsPerFrame * 0.02f, 1e-4f);
    windowed.RunFrame(1.0f / 3.0f);
    EXPECT_EQ(counter.steps, 2 * Engine::Time::maximumFixedStepsPerFrame);
    // Two frames went over the cap, but the message came only once.
    EXPECT_EQ(logged.size(), 1u);
    Engine::Log::SetSink(previous);
}

}  // namespace
