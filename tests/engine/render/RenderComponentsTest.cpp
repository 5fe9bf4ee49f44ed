/*
 * Checks the path from JSON text to configured rendering components. Build parses a template and
 * instantiates it as a tree of objects, and the tests read the component fields back or compare
 * the error that bad input raises. The component types have to be registered first, which the
 * fixture does before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Json = nlohmann::ordered_json;

class RenderComponentsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Templates refer to components by type name, so the names have to be registered before
        // the first Build.
        Engine::RenderComponents::Register();
    }
    // The text must be valid JSON, as the parser throws its own exception type on a syntax error,
    // not the Engine::Error that the second test catches.
    Engine::GameObject& Build(const char* text) {
        return Engine::Templates::InstantiateJson(Json::parse(text), nullptr, "test");
    }
};

TEST_F(RenderComponentsTest, TemplatesConfigureRenderingComponents) {
    Engine::GameObject& root = Build(R"({
        "name": "Enemy",
        "components": [
            {"type": "MeshFilter", "mesh": "Capsule"},
            {"type": "MeshRenderer", "color": "#FF8000", "castShadows": false, "texture": "Images/Nowhere"},
            {"type": "ParticleSystem", "startLifetime": [0.5, 1.5], "startSize": 0.3, "bursts": [[0, 12], [0.5, 3]],
             "shape": "Sphere", "colorOverLifetimeEnd": "#FFFFFF00", "playOnAwake": false},
            {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 0, 2]], "width": 0.25, "color": "#00FF00"},
            {"type": "Volume", "profile": "Volume/Volume_Stage_Ice"}
        ],
        "children": [{"name": "Eye", "components": [{"type": "Camera", "fieldOfView": 35}]}]
    })");
    // Compares pointers: the template must yield the shared primitive, not an equal copy.
    EXPECT_EQ(root.GetComponent<Engine::MeshFilter>()->mesh,
              Engine::Primitives::Get(Engine::PrimitiveKind::Capsule));
    const auto* renderer = root.GetComponent<Engine::MeshRenderer>();
    // The hex byte 80 is 128, so green is 128 / 255, about 0.502; the tolerance absorbs rounding.
    EXPECT_NEAR(renderer->material->color.g, 128 / 255.0f, 1e-3f);
    EXPECT_FALSE(renderer->castShadows);
    // A texture that cannot be found gives the placeholder and does not stop the template from
    // loading.
    EXPECT_EQ(renderer->material->mainTexture, Engine::Texture::MissingPlaceholder());
    const auto* particles = root.GetComponent<Engine::ParticleSystem>();
    EXPECT_EQ(particles->startLifetimeMax, 1.5f);
    // startSize is a single number here, whereas startLifetime is a pair whose second number
    // becomes the maximum.
    EXPECT_EQ(particles->startSizeMin, 0.3f);
    ASSERT_EQ(particles->bursts.size(), 2u);
    EXPECT_EQ(particles->bursts[0].count, 12);
    EXPECT_EQ(particles->shape, Engine::ParticleSystem::Shape::Sphere);
    // The last two hex digits, 00, are the alpha.
    EXPECT_EQ(particles->colorOverLifetimeEnd.a, 0.0f);
    // Bound before Awake, so playOnAwake off is honoured.
    EXPECT_TRUE(particles->isStopped());
    const auto* line = root.GetComponent<Engine::LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), glm::vec3(1, 0, 2));
    // The template gives one width and one colour, and they have to reach the end of the line too.
    EXPECT_EQ(line->endWidth, 0.25f);
    EXPECT_EQ(line->endColor, Engine::Color(0, 1, 0));
    // The template names just the profile, so this number comes from the profile and changes with
    // it.
    EXPECT_NEAR(root.GetComponent<Engine::Volume>()->profile->exposure, 0.1f, 1e-6f);
    EXPECT_EQ(root.transform().Find("Eye")->GetComponent<Engine::Camera>()->fieldOfView, 35.0f);
}

TEST_F(RenderComponentsTest, BadFieldsAreReportedWithWhatWasWritten) {
    // Messages are compared whole. A new primitive kind changes the list in the first one, and the
    // offending value is printed as compact JSON, so "[[0, 1]]" comes back as "[[0,1]]".
    const struct {
        const char* component;
        const char* message;
    } cases[] = {
        {R"({"type": "MeshFilter", "mesh": "Teapot"})",
         "MeshFilter.mesh names no primitive: \"Teapot\" (Box, Sphere, Capsule, Cylinder, Cone, Torus, "
         "Plane)"},
        {R"({"type": "LineRenderer", "positions": [[0, 1]]})",
         "LineRenderer.positions must be a list of [x, y, z], not [[0,1]]"},
        {R"({"type": "ParticleSystem", "startSpeed": "fast"})",
         "ParticleSystem.startSpeed must be a number or [min, max], not \"fast\""},
        {R"({"type": "ParticleSystem", "shape": "Box"})",
         "ParticleSystem.shape must be \"Cone\" or \"Sphere\", not \"Box\""},
    };
    for (const auto& test : cases) {
        const std::string tree = std::string(R"({"name": "Bad", "components": [)") + test.component + "]}";
        try {
            Build(tree.c_str());
            // Reached when Build accepts the bad field. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << test.component;
        } catch (const Engine::Error& error) {
            EXPECT_EQ(std::string(error.what()), test.message);
        }
    }
}

}  // namespace
