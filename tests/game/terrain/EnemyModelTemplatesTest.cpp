#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "game/GameComponents.h"
#include "game/data/EnemyKind.h"
#include "tests/support/HeadlessTest.h"

namespace {

class EnemyModelTemplatesTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphics = false;
        Engine::EngineRuntime::Install(*app, options);
        Project::RegisterGameComponents();
    }
};

// Every kind has its own model with the same rig of named parts, so clips can be authored per part.
// Models are pure looks (no colliders or behaviour) and stay small enough for a thousand on screen.
TEST_F(EnemyModelTemplatesTest, EveryKindHasASmallPureVisualModelWithTheCommonRig) {
    for (const auto& member : Project::EnumMembers<Project::EnemyKind>::list) {
        if (member.value == Project::EnemyKind::None) {
            continue;
        }
        const std::string name(member.name);
        Engine::GameObject& model = Engine::Instantiate("Prefabs/Game/Enemy/Models/" + name);
        EXPECT_EQ(model.name, name);
        for (const char* part : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR", "Accessory"}) {
            EXPECT_NE(model.FindChild(part), nullptr) << name << " has no " << part;
        }
        EXPECT_EQ(model.children().size(), 7u) << name;
        EXPECT_EQ(model.components().size(), 1u) << name << ": only its transform on the root";
        EXPECT_TRUE(model.GetComponentsInChildren<Engine::Collider>(true).empty()) << name;
        const auto renderers = model.GetComponentsInChildren<Engine::MeshRenderer>(true).size();
        EXPECT_GE(renderers, 6u) << name;
        EXPECT_LE(renderers, 17u) << name;
        Engine::GameObject::DestroyImmediate(&model);
    }
}

}  // namespace
