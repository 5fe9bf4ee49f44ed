#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/UIDrawList.h"

namespace Engine {

class GpuResources;
struct RenderStats;

// Draws interface quads in list order, alpha blended. Consecutive quads share a draw call as long
// as they use at most eight distinct textures; clip rectangles are applied per pixel so they never
// split a batch.
class UIRenderer {
public:
    static constexpr int kTextureSlots = 8;

    explicit UIRenderer(const std::string& shaderHeader);
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    void Draw(const UIDrawList& list, int width, int height, GpuResources& gpu, RenderStats& stats);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 clip;
        float slot;
    };
    void Flush(int width, int height, RenderStats& stats);

    GlProgram program;
    uint32_t vao = 0, buffer = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> slots;  // GL texture names of the open batch
};

}  // namespace Engine
