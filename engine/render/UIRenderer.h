#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/StreamVertexArray.h"
#include "engine/render/UIAtlas.h"
#include "engine/render/UIDrawList.h"

namespace Engine {

class GpuResources;
struct RenderStats;

// Draws interface quads in list order, alpha blended. Small pictures live in a shared atlas, so
// quads only split into separate draws around large pictures; clip rectangles are applied per pixel
// so they never split a batch.
class UIRenderer {
public:
    explicit UIRenderer(const std::string& shaderHeader);
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    void Draw(const UIDrawList& list, int width, int height, GpuResources& gpu, RenderStats& stats);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 clip;
    };
    void Flush(int width, int height, RenderStats& stats);

    GlProgram program;
    UIAtlas atlas;
    StreamVertexArray vertexArray;
    std::vector<Vertex> vertices;
    uint32_t batchTexture = 0;
};

}  // namespace Engine
