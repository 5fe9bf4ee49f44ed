#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DebugLine.h"
#include "engine/render/BlobShadowRenderer.h"
#include "engine/render/DecalRenderer.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StreamVertexArray.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/UIRenderer.h"

namespace Engine {

class Camera;
struct VolumeProfile;

struct RendererOptions {
    // Edge smoothing: FXAA in the post pass costs a software rasteriser far less than 4x MSAA.
    int msaaSamples = 0;  // 0 or 1 turns multisampling off
    bool fxaa = true;
    int shadowMapSize = 2048;
};

// Draws the scene over OpenGL 3.3 core or ES 3.0: shadow map, lit instanced meshes, lines and
// particles, post-processing, then the interface. Needs a current context for its whole life.
class Renderer {
public:
    explicit Renderer(RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws what `camera` sees (Camera::main() when null; only the interface when there is none)
    // and then `ui` into `target`, or into the window's framebuffer of `width` x `height`.
    void Render(int width, int height, const UIDrawList* ui, Camera* camera = nullptr,
                RenderTexture* target = nullptr);
    // The window framebuffer after Render, row 0 at the bottom.
    Image ReadFramebuffer(int width, int height);
    // Waits for the GPU to finish (for timing).
    void Finish();
    const RenderStats& stats() const { return lastStats; }

    // World-space segments drawn over the scene this frame (the debug overlay); the caller refills them.
    std::vector<DebugLine> debugLines;
    float debugLineWidth = 0.05f;
    bool isGles() const { return gles; }

private:
    // `textured`: the material has a texture; a plain one skips the read. `shadowed`: it reads the
    // shadow map.
    GlProgram& ProgramFor(const std::string& shaderName, bool textured, bool shadowed, bool& lit,
                          bool& animated);
    void RenderShadows(Camera& camera, const glm::vec3& lightDirection);
    void DrawGroups(const DrawQueue& queue, bool shadowPass, const glm::mat4& viewProj);
    void SetLitUniforms(GlProgram& program, bool lit);
    void DrawEffects(Camera& camera, const glm::mat4& viewProj);
    void PostProcess(uint32_t sceneTexture, int width, int height, const VolumeProfile& profile);
    RenderTexture& SceneTarget(int width, int height);

    RendererOptions settings;
    bool gles = false;
    std::string header;
    GpuResources gpu;
    GlProgram shadow, shadowAnimated, effect, post, postUngraded, placeholder;
    std::array<std::unique_ptr<GlProgram>, 8> litPrograms;
    UIRenderer uiRenderer;
    DecalRenderer decalRenderer;
    BlobShadowRenderer blobShadowRenderer;
    StreamVertexArray effectVertices;
    DrawQueue queue;
    std::unique_ptr<RenderTexture> sceneTarget;
    uint32_t shadowFramebuffer = 0, shadowTexture = 0;
    uint32_t emptyVao = 0;
    std::shared_ptr<Texture> softDot;
    std::vector<EffectBatch> effectBatches;
    std::set<std::string> reportedShaders;
    RenderStats frameStats, lastStats;

    // Per-frame light state shared by the lit draws.
    glm::mat4 lightViewProj{1.0f};
    glm::vec3 lightDir{0, 1, 0};
    glm::vec3 lightColor{0.0f};
    glm::vec3 cameraPosition{0.0f};
    float shadowStrength = 0.0f;
};

}  // namespace Engine
