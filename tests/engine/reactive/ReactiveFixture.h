#pragma once

#include "engine/core/Time.h"
#include "engine/reactive/ReactiveSystem.h"
#include "tests/support/HeadlessTest.h"

// A headless application (exact 1/60 s frames) with timers, sequences and tweens installed.
class ReactiveFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::ReactiveSystem::Install(*app);
    }
    void TearDown() override {
        Engine::Time::timeScale = 1;
        HeadlessTest::TearDown();
    }
};
