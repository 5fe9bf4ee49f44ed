#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/GroundLighting.h"
#include "engine/render/StreamVertexArray.h"

namespace Engine {

class DecalLayer;
class GpuResources;
class Texture;
struct RenderStats;

// Draws every enabled DecalLayer in one alpha-blended call over the opaque scene. The splat shapes
// share one texture; the vertices are rebuilt and uploaded only when a layer changed.
class DecalRenderer {
public:
    explicit DecalRenderer(const std::string& shaderHeader);
    DecalRenderer(const DecalRenderer&) = delete;
    DecalRenderer& operator=(const DecalRenderer&) = delete;

    void Draw(const glm::mat4& viewProj, const GroundLighting& light, GpuResources& gpu, RenderStats& stats);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Seen {
        const DecalLayer* layer;
        uint64_t revision;
        float height;
        bool operator==(const Seen&) const = default;
    };
    bool Changed();
    void Rebuild();

    GlProgram program;
    std::shared_ptr<Texture> shapes;
    StreamVertexArray vertexArray;
    std::vector<Vertex> vertices;
    std::vector<Seen> seen, now;
    int uploaded = -1;  // vertices in the buffer; -1 before the first upload
};

}  // namespace Engine
