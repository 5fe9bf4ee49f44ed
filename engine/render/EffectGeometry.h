#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

#include "engine/core/DebugLine.h"

namespace Engine {

class LineRenderer;
class ParticleSystem;
class Texture;

// Camera-facing triangles for lines and particles, built on the CPU each frame.
struct EffectVertex {
    glm::vec3 position;
    glm::vec2 uv;
    Color color;
};

struct EffectBatch {
    std::shared_ptr<Texture> texture;  // null: the soft dot for particles, white for lines
    bool additive = false;
    std::vector<EffectVertex> vertices;  // triangles, three per face
};

class EffectGeometry {
public:
    // A ribbon along the line's world points, `eye` being the camera position.
    static void AppendLine(const LineRenderer& line, const glm::vec3& eye, std::vector<EffectVertex>& out);
    // Thin ribbons for loose segments (the debug overlay), each `width` world units wide.
    static void AppendSegments(const std::vector<DebugLine>& segments, float width, const glm::vec3& eye,
                               std::vector<EffectVertex>& out);
    // One quad per live particle, facing the camera (`right` and `up` are the camera's axes).
    static void AppendParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up,
                                std::vector<EffectVertex>& out);
};

}  // namespace Engine
