#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/GroundLighting.h"
#include "engine/render/StreamVertexArray.h"

namespace Engine {

struct RenderStats;

// Draws every enabled BlobShadow in one call over the opaque scene and its stains, multiplying
// the ground by the tint a cast shadow gives it. The quads are rebuilt each frame: their objects
// move.
class BlobShadowRenderer {
public:
    explicit BlobShadowRenderer(const std::string& shaderHeader);
    BlobShadowRenderer(const BlobShadowRenderer&) = delete;
    BlobShadowRenderer& operator=(const BlobShadowRenderer&) = delete;

    void Draw(const glm::mat4& viewProj, const GroundLighting& light, RenderStats& stats);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 offset;  // from the centre, in radii
        glm::vec3 centre;
        float strength;
    };

    GlProgram program;
    StreamVertexArray vertexArray;
    std::vector<Vertex> vertices;
};

}  // namespace Engine
