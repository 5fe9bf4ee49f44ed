#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ComponentList.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
ComponentList<Camera>& Enabled() {
    static ComponentList<Camera> list;
    return list;
}
}  // namespace

glm::mat4 Camera::viewMatrix() const {
    // The camera's right() is the screen's right: looking along +Z, +X is to the right. GL looks
    // down -Z, so the view mirrors Z, and the renderer treats clockwise faces as front faces.
    const Transform& pose = transform();
    const glm::mat4 toWorld =
        glm::translate(glm::mat4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(toWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    // Walk from the eye along the pixel's ray until `z` in front of the camera.
    const Ray ray = ScreenPointToRay(glm::vec2(screenPoint));
    const float along = glm::dot(ray.direction, transform().forward());
    return transform().position() + ray.direction * (along > 0.0f ? screenPoint.z / along : 0.0f);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const glm::vec2 ndc(2.0f * screenPoint.x / float(pixelWidth) - 1.0f,
                        2.0f * screenPoint.y / float(pixelHeight) - 1.0f);
    const glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(worldPoint, 1.0f);
    const float depth = glm::dot(worldPoint - transform().position(), transform().forward());
    if (std::abs(clip.w) < 1e-6f) {
        return {0.0f, 0.0f, depth};
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * float(pixelWidth), (ndc.y + 1.0f) * 0.5f * float(pixelHeight), depth};
}

void Camera::OnEnable() {
    Enabled().Add(this);
}

void Camera::OnDisable() {
    Enabled().Remove(this);
}

Camera* Camera::main() {
    for (Camera* camera : Enabled().all()) {
        if (camera->gameObject().tag == "MainCamera") {
            return camera;
        }
    }
    return Enabled().First();
}

}  // namespace Engine
