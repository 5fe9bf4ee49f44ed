/*
 * Shared ground for the enemy tests: a host that answers an enemy's questions with plain fields,
 * and a fixture that builds the world the enemy walks in. SetUp installs the systems and registers
 * the templates, then builds the navigation mesh and the battle object that the host hands out as
 * effect parent. Tests change the host's fields, spawn enemies and advance time with RunUntil or
 * the inherited RunFrames.
 */
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/render/RenderComponents.h"
#include "game/data/GameDefinitons.h"
#include "game/enemies/CoinView.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyView.h"
#include "game/enemies/FriesProjectileView.h"
#include "game/enemies/IEnemyHost.h"
#include "game/pool/ReusablePool.h"
#include "tests/engine/physics/PhysicsTestFixture.h"

// A battle stand-in with adjustable numbers.
class FakeEnemyHost : public Project::IEnemyHost {
public:
    const Project::ModeStatusMultiplier& GetStatusMultiplier() const override { return mode; }
    float GetEnemyGrowthPowerFollowWave_Health() const override { return healthGrowth; }
    float GetEnemyGrowthPowerFollowWave_Speed() const override { return speedGrowth; }
    // The parent is null until the fixture's SetUp has created the battle object, so no effect may
    // be asked for earlier.
    Engine::GameObject& EffectParent() override { return *parent; }
    // The global generator and the wall clock, so tests that seed the former keep their draws.
    float OutcomeValue() override { return Engine::Random::value(); }
    Engine::Clock::TimePoint GameNow() const override { return Engine::Clock::Now(); }

    Project::ModeStatusMultiplier mode = Project::GameDefinitons::NormalModeMultiplier;
    float healthGrowth = 1.0f;
    float speedGrowth = 1.0f;
    Engine::GameObject* parent = nullptr;
};

// Physics, navigation, timers and tweens, the enemy templates, and a straight road from (0,0) to (7,0).
class EnemyTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Engine::ReactiveSystem::Install(*app);
        Engine::RenderComponents::Register();
        Project::EnemyView::Register();
        Project::EffectView::Register();
        Project::CoinView::Register();
        Project::FriesProjectileView::Register();
        for (int x = 0; x <= 7; ++x) {
            road.emplace_back(x, 0);
        }
        // A failure here leaves SetUp at once, with the host's parent still null; the test body is
        // then not run.
        ASSERT_TRUE(Engine::NavMeshSurface::Build(road));
        host.parent = &Engine::GameObject::Create("Battle");
    }
    void TearDown() override {
        // The pool is reached through static calls and outlives a single test, so it is emptied
        // before the base fixture tears down.
        Project::ReusablePool::Clear();
        PhysicsTest::TearDown();
    }

    Project::EnemyView& Spawn(Project::EnemyKind kind, std::vector<glm::ivec2> route = {}) {
        Project::EnemyView& enemy = Project::EnemyView::Create(kind, host.parent, host);
        // An empty route means the default road, the eight tiles from x = 0 to 7.
        enemy.SetCourseData(route.empty() ? road : route);
        return enemy;
    }

    // Runs until `done` holds or `frames` pass; returns the frames run.
    template <class Done>
    int RunUntil(Done done, int frames) {
        // The condition is tested before each frame, so one that already holds gives 0. One that
        // first holds after the last frame gives the limit, the same as never.
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) {
                return frame;
            }
            RunFrames(1);
        }
        return frames;
    }

    std::vector<glm::ivec2> road;
    FakeEnemyHost host;
};
