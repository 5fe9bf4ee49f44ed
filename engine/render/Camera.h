#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace Engine {

// A perspective camera looking along its object's forward (+Z). Screen points are in pixels of the
// drawable with the origin at the lower left; z is the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.55f, 0.72f, 0.86f, 1.0f};
    // Set by the renderer to the size of the target it draws into.
    int pixelWidth = 1600;
    int pixelHeight = 720;

    float aspect() const { return float(pixelWidth) / float(pixelHeight > 0 ? pixelHeight : 1); }
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
};

}  // namespace Engine
