#pragma once

#include <cstdint>

#include "engine/resources/Image.h"

namespace Engine {

// An offscreen colour target with a depth buffer, for thumbnails and screenshots. Multisampled
// targets resolve into a plain colour texture before they are read or sampled. Needs the graphics
// context (create it after GraphicsSystem::Install or inside a Renderer's lifetime).
class RenderTexture {
public:
    RenderTexture(int width, int height, int samples = 0);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return sizeX; }
    int height() const { return sizeY; }
    int samples() const { return sampleCount; }
    bool ok() const { return complete; }

    // The pixels, row 0 at the bottom.
    Image ReadPixels();

    // Renderer use.
    void BindForDrawing();
    // Resolves multisampling; returns the colour texture to sample.
    uint32_t Resolve();
    uint32_t framebuffer() const { return drawFramebuffer; }

private:
    int sizeX, sizeY, sampleCount;
    bool complete = false;
    uint32_t drawFramebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    // Single-sample copy of a multisampled target.
    uint32_t resolveFramebuffer = 0, colorTexture = 0;
};

}  // namespace Engine
