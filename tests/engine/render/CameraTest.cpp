/*
 * Checks the camera's conversions between world and screen against each other, and the rule by
 * which Camera::main() picks a camera. Both tests get their cameras from MakeCamera, which places
 * and aims an object in the current scene. The pixel values take the middle of the screen to be
 * (800, 360), so they hold only while the headless screen is 1600 by 720.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

class CameraTest : public HeadlessTest {
protected:
    Engine::Camera& MakeCamera(const char* name, const glm::vec3& position, const glm::vec3& target) {
        auto& object = Engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        // Position comes first, because LookAt turns the object from where it stands at that
        // moment.
        object.transform().LookAt(target);
        return object.AddComponent<Engine::Camera>();
    }
};

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
    Engine::Camera& camera = MakeCamera("Camera", {3, 20, -15}, {0, 0, 0});
    camera.fieldOfView = 50;
    const glm::vec3 points[] = {{0, 0, 0}, {4.5f, 0, 6}, {-7, 2, 3}, {10, -1, -4}};
    for (const glm::vec3& world : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // Screen z is depth along forward, not straight distance; ScreenToWorldPoint below needs
        // it to find the way back.
        EXPECT_NEAR(screen.z, glm::dot(world - camera.transform().position(), camera.transform().forward()),
                    1e-3f);
        const Engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        // The ray through the pixel passes through the point.
        const float along = glm::dot(world - ray.origin, ray.direction);
        EXPECT_LT(glm::distance(ray.GetPoint(along), world), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f);
    }
    // The centre of the screen looks along forward; the camera's right is the screen's right.
    const Engine::Ray centre = camera.ScreenPointToRay({800, 360});
    EXPECT_LT(glm::distance(centre.direction, camera.transform().forward()), 1e-4f);
    // The camera looks at the origin, so its right vector, read as a position, is a point one unit
    // to the right of the target.
    const glm::vec3 rightOfTarget = camera.WorldToScreenPoint(camera.transform().right());
    EXPECT_GT(rightOfTarget.x, 800.0f);
    EXPECT_GT(camera
                  .WorldToScreenPoint(camera.transform().position() + camera.transform().up() * 0.5f +
                                      camera.transform().forward() * 10.0f)
                  .y,
              360.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Engine::Camera::main(), nullptr);
    Engine::Camera& other = MakeCamera("Other", {0, 5, 0}, {0, 0, 1});
    EXPECT_EQ(Engine::Camera::main(), &other);
    Engine::Camera& tagged = MakeCamera("Main", {0, 5, 0}, {0, 0, 1});
    tagged.gameObject().tag = "MainCamera";
    EXPECT_EQ(Engine::Camera::main(), &tagged);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Engine::Camera::main(), &other);
    // The tagged camera is still inactive, so nothing is left to fall back on.
    Engine::GameObject::DestroyImmediate(&other.gameObject());
    EXPECT_EQ(Engine::Camera::main(), nullptr);
}

}  // namespace
