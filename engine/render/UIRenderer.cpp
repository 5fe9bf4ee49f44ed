/*
 * Turns the interface's quads into triangles and draws them in as few calls as their order allows.
 * Draw appends vertices while consecutive quads resolve to the same GL texture, and Flush sends
 * what has gathered and empties the list. Both share the vertex list and the batch texture, and
 * Flush draws with the latter, so it must run before that changes. A non-empty list leaves depth
 * testing and culling off and blending on.
 */
#include "engine/render/UIRenderer.h"

#include <epoxy/gl.h>

#include "engine/render/DriverAllocations.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"

namespace Engine {

UIRenderer::UIRenderer(const std::string& shaderHeader)
    : program("UI", shaderHeader, "", ShaderSources::uiVertex, ShaderSources::uiFragment),
      vertexArray(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                                   {1, 2, offsetof(Vertex, uv)},
                                   {2, 4, offsetof(Vertex, color)},
                                   {3, 4, offsetof(Vertex, clip)}}) {}

void UIRenderer::Draw(const UIDrawList& list, int width, int height, GpuResources& gpu, RenderStats& stats) {
    if (list.quads.empty()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that coverage adds up: a quad of alpha 0.5 over a
    // target alpha of 0 leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    vertices.clear();
    // Zero is no generated texture name, so the first quad sets the batch texture; the Flush it
    // triggers finds no vertices and returns.
    batchTexture = 0;
    for (const UIQuad& quad : list.quads) {
        const std::shared_ptr<Texture>& source = quad.texture ? quad.texture : Texture::White();
        // Tiled pictures (uvs beyond 0..1) need their own texture's wrapping.
        const bool tiles = glm::any(glm::lessThan(glm::min(quad.uvMin, quad.uvMax), glm::vec2(0.0f))) ||
                           glm::any(glm::greaterThan(glm::max(quad.uvMin, quad.uvMax), glm::vec2(1.0f)));
        const auto placed = tiles ? std::nullopt : atlas.Place(source);
        // Pictures the atlas declines, and tiled ones, are drawn from a texture of their own.
        const uint32_t name = placed ? atlas.texture() : gpu.Texture(source);
        if (name != batchTexture) {
            Flush(width, height, stats);
            batchTexture = name;
        }
        const glm::vec2 offset = placed ? glm::vec2(placed->x, placed->y) : glm::vec2(0.0f);
        const glm::vec2 scale = placed ? glm::vec2(placed->z, placed->w) : glm::vec2(1.0f);
        // Maps the quad's 0..1 range into the picture's part of the atlas: with offset 0.25 and
        // scale 0.125, a uv of 0.5 becomes 0.3125. Without a placement, offset 0 and scale 1 leave
        // it unchanged.
        const glm::vec2 uvMin = offset + quad.uvMin * scale;
        const glm::vec2 uvMax = offset + quad.uvMax * scale;
        const glm::vec4 color(quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        // Position and size become two opposite corners: x = 10 with width 100 is passed as 10 and
        // 110.
        const glm::vec4 clip(quad.clip.x, quad.clip.y, quad.clip.x + quad.clip.width,
                             quad.clip.y + quad.clip.height);
        const glm::vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
        // Two triangles that share the diagonal from lower left to upper right; with no index
        // buffer, corners 0 and 2 are stored twice.
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            vertices.push_back({quad.corners[corner], uv[corner], color, clip});
        }
    }
    // The loop flushes only on a texture change, so the last batch is still waiting here.
    Flush(width, height, stats);
}

void UIRenderer::Flush(int width, int height, RenderStats& stats) {
    if (vertices.empty()) {
        return;
    }
    program.Use();
    program.Set("uScreenSize", glm::vec2(float(width), float(height)));
    // A sampler uniform takes the texture unit's index, here the unit activated below.
    program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    // Fill leaves the vertex array bound for the draw call.
    vertexArray.Fill(vertices.data(), vertices.size() * sizeof(Vertex), true);
    {
        const DriverAllocations driver;
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
    glBindVertexArray(0);
    ++stats.drawCalls;
    ++stats.uiDrawCalls;
    stats.triangles += static_cast<int>(vertices.size() / 3);
    vertices.clear();
}

}  // namespace Engine
