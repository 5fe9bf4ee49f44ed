#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ShadowFit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

class ShadowFitTest : public HeadlessTest {};

// Panning the camera by odd amounts moves the shadow map by whole texels and never resizes it,
// so shadow edges do not shimmer.
TEST_F(ShadowFitTest, ShadowBoxMovesInWholeTexelsAndKeepsItsSize) {
    auto& object = Engine::GameObject::Create("Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    const glm::vec3 light = glm::normalize(glm::vec3(-0.4f, -0.8f, 0.5f));
    constexpr int mapSize = 2048;
    glm::mat4 first{};
    for (int step = 0; step < 5; ++step) {
        object.transform().SetPosition({step * 0.137f, 25.0f, -20.0f + step * 0.291f});
        object.transform().SetEulerAngles({50.0f, step * 3.0f, 0.0f});
        const glm::mat4 fit = Engine::FitShadowBox(camera, light, 60.0f, mapSize);
        if (step == 0) {
            first = fit;
        }
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(glm::length(glm::vec3(fit[0][axis], fit[1][axis], fit[2][axis])),
                        glm::length(glm::vec3(first[0][axis], first[1][axis], first[2][axis])), 1e-6f);
            // The world origin lands on a texel corner.
            const float texels = fit[3][axis] * mapSize * 0.5f;
            EXPECT_NEAR(texels, std::round(texels), 2e-2f) << "step " << step;
        }
        // The camera's view up to the shadow distance is inside the box.
        const glm::vec3 ahead = object.transform().position() + object.transform().forward() * 55.0f;
        const glm::vec4 clip = fit * glm::vec4(ahead, 1.0f);
        EXPECT_LE(std::abs(clip.x), 1.0f);
        EXPECT_LE(std::abs(clip.y), 1.0f);
    }
}

}  // namespace
