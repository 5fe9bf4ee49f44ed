#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/resources/Image.h"

namespace Engine {
class GameObject;
class Renderer;
}  // namespace Engine

namespace Capture {

// Where the camera looks from. Without a position the camera backs off along its view until the
// whole model fits, whatever its size.
struct CameraSpec {
    float pitch = 22.0f;  // degrees down from level
    // Degrees about the vertical; 180 looks along -Z, at the face of a model facing forward (+Z).
    float yaw = 152.0f;
    float fieldOfView = 30.0f;
    // Share of the picture the model's bounding sphere may fill.
    float fill = 0.9f;
    std::optional<glm::vec3> position;

    // "front", "top", "iso", or "pitch,yaw[,fov]" / "x,y,z,pitch,yaw[,fov]"; none for anything else.
    static std::optional<CameraSpec> Parse(const std::string& text);
};

// Renders scene objects into pictures with a transparent background: pixels nothing covers keep
// alpha 0, so a picture tinted black reads as a silhouette. Needs the graphics context.
class TemplateCapture {
public:
    explicit TemplateCapture(Engine::Renderer& renderer) : renderer(renderer) {}

    // Builds the template at the origin with the random generator seeded, renders it and removes
    // it again. Throws Engine::Error when the template is missing or faulty.
    Engine::Image RenderTemplate(const std::string& templatePath, glm::ivec2 size, const CameraSpec& camera,
                                 uint32_t seed = 1);
    // Renders what stands under `root` (and nothing else is drawn with it but other scene objects).
    Engine::Image RenderObject(Engine::GameObject& root, glm::ivec2 size, const CameraSpec& camera);

    // Drawn at this many times the asked size, then averaged down, for clean edges.
    static constexpr int supersample = 2;

private:
    Engine::Renderer& renderer;
};

// Averages `factor` x `factor` blocks, weighting colour by alpha so edges do not darken.
Engine::Image Downsample(const Engine::Image& image, int factor);

}  // namespace Capture
