#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

class FixedCounter : public Engine::Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class VirtualClockTest : public HeadlessTest, public ::testing::WithParamInterface<float> {};

TEST_P(VirtualClockTest, AdvancesOneSixtiethPerFrameAtAnyScale) {
    const float scale = GetParam();
    auto& counter = Engine::GameObject::Create("Counter").AddComponent<FixedCounter>();
    Engine::Time::timeScale = scale;
    auto wallBefore = Engine::Clock::Now();
    RunFrames(60);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup, 1.0f, 1e-4);
    EXPECT_NEAR(Engine::Time::time, scale, 1e-3);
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

}  // namespace
