#pragma once

namespace Engine::ShaderSources {

// GLSL in the subset shared by desktop 3.3 core and ES 3.0; the version line is added per context.
// What every instanced mesh program's vertex stage starts with: the vertex position, the instance
// attributes and, under VERTEX_ANIMATION, the baked pose lookup. GlProgram puts it before the main part.
extern const char* const instanceVertex;
// Lit meshes: instanced, directional light, shadow map, flat ambient. VERTEX_ANIMATION plays baked clips.
extern const char* const litVertex;
extern const char* const litFragment;
// Depth only, for the shadow map.
extern const char* const shadowVertex;
extern const char* const shadowFragment;
// World-space coloured, textured triangles: lines and particles.
extern const char* const effectVertex;
extern const char* const effectFragment;
// Interface quads in window pixels with up to eight textures per batch and a clip rectangle.
extern const char* const uiVertex;
extern const char* const uiFragment;
// Full-screen colour grading, vignette and optional FXAA.
extern const char* const postVertex;
extern const char* const postFragment;
// Shown where a shader is missing or broken (after instanceVertex).
extern const char* const placeholderVertex;
extern const char* const placeholderFragment;

}  // namespace Engine::ShaderSources
