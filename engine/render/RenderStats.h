#pragma once

namespace Engine {

// What the last frame cost the GPU, for benchmarks and the debug overlay.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;  // of `triangles`
    int uiDrawCalls = 0;
    void Reset() { *this = {}; }
};

}  // namespace Engine
