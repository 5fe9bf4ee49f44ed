/*
 * Gives each test freshly reset physics and redirects the log into a vector that the test can
 * inspect.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

// A headless application with physics and navigation installed and reset, capturing warnings.
class PhysicsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::PhysicsSystem::Reset();
        Engine::PhysicsSystem::Install(*app);
        Engine::Log::SetEnabled(true);
        // The lambda holds this, so the sink must be replaced before the fixture dies. It drops
        // the level: whatever reaches the sink is recorded.
        previousSink = Engine::Log::SetSink(
            [this](Engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        Engine::PhysicsSystem::Reset();
        // Restored last, so messages from the teardown above still go to the capturing sink.
        Engine::Log::SetSink(previousSink);
    }

    template <class T>
    T& Spawn(const std::string& name, const glm::vec3& position, int layer = 0) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.layer = layer;
        object.transform().SetPosition(position);
        // Added last, so the component joins an object that already has its layer and position.
        return object.AddComponent<T>();
    }

    std::vector<std::string> logged;
    Engine::Log::Sink previousSink;
};
