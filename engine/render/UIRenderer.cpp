#include "engine/render/UIRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/GpuResources.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderSources.h"

namespace Engine {

UIRenderer::UIRenderer(const std::string& shaderHeader)
    : program("UI", shaderHeader, "", ShaderSources::uiVertex, ShaderSources::uiFragment) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, clip)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, slot)));
    glBindVertexArray(0);
    program.Use();
    for (int i = 0; i < kTextureSlots; ++i) {
        const std::string name = "uTextures[" + std::to_string(i) + "]";
        program.Set(name.c_str(), i);
    }
}

UIRenderer::~UIRenderer() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
}

void UIRenderer::Draw(const UIDrawList& list, int width, int height, GpuResources& gpu, RenderStats& stats) {
    if (list.quads.empty()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    vertices.clear();
    slots.clear();
    for (const UIQuad& quad : list.quads) {
        const uint32_t name = gpu.Texture(quad.texture);
        auto found = std::find(slots.begin(), slots.end(), name);
        if (found == slots.end()) {
            if (static_cast<int>(slots.size()) == kTextureSlots) {
                Flush(width, height, stats);
            }
            slots.push_back(name);
            found = slots.end() - 1;
        }
        const float slot = float(found - slots.begin());
        const glm::vec4 color(quad.color.r, quad.color.g, quad.color.b, quad.color.a);
        const glm::vec4 clip(quad.clip.x, quad.clip.y, quad.clip.x + quad.clip.width,
                             quad.clip.y + quad.clip.height);
        const glm::vec2 uv[4] = {
            quad.uvMin, {quad.uvMax.x, quad.uvMin.y}, quad.uvMax, {quad.uvMin.x, quad.uvMax.y}};
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            vertices.push_back({quad.corners[corner], uv[corner], color, clip, slot});
        }
    }
    Flush(width, height, stats);
}

void UIRenderer::Flush(int width, int height, RenderStats& stats) {
    if (vertices.empty()) {
        return;
    }
    program.Use();
    program.Set("uScreenSize", glm::vec2(float(width), float(height)));
    for (size_t i = 0; i < slots.size(); ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, slots[i]);
    }
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    ++stats.drawCalls;
    ++stats.uiDrawCalls;
    stats.triangles += static_cast<int>(vertices.size() / 3);
    vertices.clear();
    slots.clear();
}

}  // namespace Engine
