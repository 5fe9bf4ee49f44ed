/*
 * Draws a frame in a fixed order: the shadow map, meshes, decals, blob shadows, lines and
 * particles into an offscreen scene target, then a full-screen pass into the output and the
 * interface on top. Render fills the light and camera members first, and the later passes read
 * them, so RenderShadows must set lightViewProj before the lit draws use it. One DrawQueue serves
 * both mesh passes: it is built for the light, drawn, then rebuilt for the camera. The passes
 * share GL state such as blending, culling and depth writes, so a change in one can show up in the
 * next.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DriverAllocations.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// The newline matters: a preprocessor directive runs to the end of its line, so text joined on
// without it would become part of the define.
constexpr const char* kAnimated = "#define VERTEX_ANIMATION 1\n";

// The lit programs, one per mix of the three switches (see LitIndex).
std::string LitName(int index) {
    // A set bit 2 or 4 adds nothing and a clear one adds a suffix: index 6 is "Standard", index 7
    // "VertexAnimation" and index 0 "StandardPlainUnshadowed".
    return std::string(index & 1 ? "VertexAnimation" : "Standard") + (index & 2 ? "" : "Plain") +
           (index & 4 ? "" : "Unshadowed");
}

// The texture and shadow bits are inverted here: the defines remove features, so index 6 compiles
// with no defines at all and index 1 gets all three.
std::string LitDefines(int index) {
    return std::string(index & 1 ? kAnimated : "") + (index & 2 ? "" : "#define UNTEXTURED 1\n") +
           (index & 4 ? "" : "#define UNSHADOWED 1\n");
}

// The bit values must match the tests in LitName and LitDefines, and the range 0 to 7 must fill
// litPrograms exactly. A still, textured, shadowed surface gives 0 | 2 | 4 = 6.
int LitIndex(bool animated, bool textured, bool shadowed) {
    return (animated ? 1 : 0) | (textured ? 2 : 0) | (shadowed ? 4 : 0);
}

// GLSL wants #version ahead of any other code, so this text has to lead each shader. ES gives
// fragment shaders no default float precision and sampler2DShadow none in either stage, so those
// must be declared before use.
std::string HeaderFor(bool gles) {
    if (gles) {
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
    }
    return "#version 330 core\n";
}

std::shared_ptr<Texture> MakeSoftDot() {
    constexpr int size = 32;
    Image dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the pixel's centre to the range -1 to 1: x = 0 gives 0.5 / 32 * 2 - 1 =
            // -0.96875 and x = 31 gives +0.96875, so the dot is symmetric.
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f;
            const float falloff = std::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
            // A smoothstep on alpha, flat at the centre and at the rim: half way out, falloff 0.5
            // gives 0.25 * 2 = 0.5. Corners lie beyond radius 1, where the clamp makes them fully
            // transparent, so the quad's outline does not show.
            dot.SetPixel(x, y, Color(1, 1, 1, falloff * falloff * (3.0f - 2.0f * falloff)));
        }
    }
    return std::make_shared<Texture>(std::move(dot), "particle");
}

glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// Exposure and tint, then contrast about mid grey, then saturation: all affine in colour, so one matrix.
glm::mat4 GradingMatrix(const VolumeProfile& profile) {
    // Exposure counts in stops: +1 doubles the colour, -1 halves it and 0 leaves just the tint.
    const glm::vec3 gain = Rgb(profile.tint) * std::exp2(profile.exposure);
    const glm::mat4 exposure = glm::scale(glm::mat4(1.0f), gain);
    const float k = 1.0f + profile.contrast;
    // The shift keeps mid grey fixed while the scale spreads colours around it: contrast 0.5 gives
    // k = 1.5 and a shift of -0.25, so 0.5 * 1.5 - 0.25 is 0.5 again.
    const glm::mat4 contrast = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f * (1.0f - k))) *
                               glm::scale(glm::mat4(1.0f), glm::vec3(k));
    const float s = 1.0f + profile.saturation;
    const glm::vec3 luma(0.299f, 0.587f, 0.114f);
    glm::mat4 saturation(1.0f);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Mixes each channel with the pixel's luma; GLM indexes the column first, so the
            // weight follows the input channel. The weights add up to 1, so greys stay put, and s
            // = 0 turns the picture grey.
            saturation[column][row] = (row == column ? s : 0.0f) + (1.0f - s) * luma[column];
        }
    }
    // The rightmost matrix acts first. Swapping contrast and exposure would scale the contrast
    // shift by the exposure and move the grey pivot.
    return saturation * contrast * exposure;
}

// The constructor calls this twice with the same FXAA setting, once with grading and once without,
// and PostProcess picks between the two programs per frame.
std::string PostDefines(bool fxaa, bool grading) {
    return std::string(fxaa ? "#define FXAA 1\n" : "") + (grading ? "#define GRADING 1\n" : "");
}

// Triangles in a camera pass past which the rasteriser is handed its first half early.
constexpr int kOverlapAbove = 40000;

// Shadow-map texels per world unit of the light's orthographic view.
float TexelsPerUnit(const glm::mat4& lightViewProj, int mapSize) {
    // The first row of the matrix, without its translation, gives clip units per world unit along
    // the map's x axis. Clip space is 2 wide, hence the half below: a view 40 units wide gives
    // 0.05, and 0.05 * 2048 * 0.5 = 51.2 texels per unit.
    const float unitsToClip =
        glm::length(glm::vec3(lightViewProj[0][0], lightViewProj[1][0], lightViewProj[2][0]));
    return unitsToClip * float(mapSize) * 0.5f;
}

}  // namespace

// Members initialise in the order the class declares them, so settings, gles and header must stay
// declared ahead of the programs built from them. The desktop or ES choice is read from the
// current context.
Renderer::Renderer(RendererOptions options)
    : settings(options),
      gles(!epoxy_is_desktop_gl()),
      header(HeaderFor(gles)),
      shadow("Shadow", header, "", ShaderSources::shadowVertex, ShaderSources::shadowFragment,
             ShaderSources::instanceVertex),
      shadowAnimated("ShadowVertexAnimation", header, kAnimated, ShaderSources::shadowVertex,
                     ShaderSources::shadowFragment, ShaderSources::instanceVertex),
      effect("Effect", header, "", ShaderSources::effectVertex, ShaderSources::effectFragment),
      post("Post", header, PostDefines(settings.fxaa, true), ShaderSources::postVertex,
           ShaderSources::postFragment),
      postUngraded("PostUngraded", header, PostDefines(settings.fxaa, false), ShaderSources::postVertex,
                   ShaderSources::postFragment),
      placeholder("Placeholder", header, "", ShaderSources::placeholderVertex,
                  ShaderSources::placeholderFragment, ShaderSources::instanceVertex),
      uiRenderer(header),
      decalRenderer(header),
      blobShadowRenderer(header),
      effectVertices(sizeof(EffectVertex), {{0, 3, offsetof(EffectVertex, position)},
                                            {2, 2, offsetof(EffectVertex, uv)},
                                            {3, 4, offsetof(EffectVertex, color)}}),
      softDot(MakeSoftDot()) {
    // The slot number is the LitIndex value, so ProgramFor can index the array directly.
    for (size_t i = 0; i < litPrograms.size(); ++i) {
        litPrograms[i] =
            std::make_unique<GlProgram>(LitName(int(i)), header, LitDefines(int(i)), ShaderSources::litVertex,
                                        ShaderSources::litFragment, ShaderSources::instanceVertex);
    }
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, settings.shadowMapSize, settings.shadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // With comparison on, linear filtering can blend the results of neighbouring depth tests,
    // which gives the soft edge. The filter must not be a mipmapped one, as only level 0 is
    // allocated.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // sampler2DShadow needs the comparison mode. A lookup yields 1 where the reference depth is no
    // farther than the stored one, meaning lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are turned off; desktop GL 3.3
    // would otherwise report the framebuffer incomplete.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // PostProcess draws without vertex buffers, but a core profile still refuses a draw with no
    // vertex array bound.
    glGenVertexArrays(1, &emptyVao);
}

// The raw GL names have no owner among the members, so they are deleted by hand while the context
// is still current.
Renderer::~Renderer() {
    sceneTarget.reset();
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowTexture);
    glDeleteVertexArrays(1, &emptyVao);
}

RenderTexture& Renderer::SceneTarget(int width, int height) {
    const int samples = settings.msaaSamples > 1 ? settings.msaaSamples : 0;
    if (!sceneTarget || sceneTarget->width() != width || sceneTarget->height() != height) {
        // Dropping the old target first means the two sizes are not held in memory together.
        // References from an earlier call dangle from here on, and alternating between two sizes
        // rebuilds the target every time.
        sceneTarget.reset();
        sceneTarget = std::make_unique<RenderTexture>(width, height, samples);
    }
    return *sceneTarget;
}

void Renderer::Render(int width, int height, const UIDrawList* ui, Camera* camera, RenderTexture* target) {
    frameStats.Reset();
    gpu.Collect();
    gpu.StartInstanceFrame();
    // A given target decides the size; the width and height arguments then count for nothing.
    if (target) {
        width = target->width();
        height = target->height();
    }
    if (!camera) {
        camera = Camera::main();
    }
    const GLuint output = target ? target->framebuffer() : 0;
    if (camera) {
        // A thumbnail's size must not stay on the camera that game code projects with.
        const glm::ivec2 screenSize(camera->pixelWidth, camera->pixelHeight);
        // Set before the shadow fit and the matrices below are asked for, so whatever they take
        // from the size belongs to this frame.
        camera->pixelWidth = width;
        camera->pixelHeight = height;
        cameraPosition = camera->transform().position();
        Light* light = Light::main();
        // Flipped to point from the surface towards the light, as the shaders expect. With no
        // light the colour is black, so lit surfaces show ambient light alone.
        lightDir = light ? -light->transform().forward() : glm::vec3(0, 1, 0);
        lightColor = light ? Rgb(light->color) * light->intensity : glm::vec3(0.0f);
        // Zero is the switch for "no shadows this frame": DrawGroups then picks unshadowed
        // programs. It stays zero during the shadow pass and takes the light's value only once the
        // map is drawn.
        shadowStrength = 0.0f;
        if (light && light->shadows && RenderSettings::shadowDistance > 0.0f) {
            RenderShadows(*camera, -lightDir);
            shadowStrength = light->shadowStrength;
        }

        RenderTexture& scene = SceneTarget(width, height);
        scene.BindForDrawing();
        const Color& sky = camera->backgroundColor;
        glClearColor(sky.r, sky.g, sky.b, sky.a);
        // glClear obeys the depth mask, so depth writes must be on here or the old depth would
        // survive.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);  // the view mirrors Z
        glDisable(GL_BLEND);
        const glm::mat4 viewProj = camera->viewProjectionMatrix();
        // Screen pixels covered by one world unit, at distance 1 for a perspective camera: a 60
        // degree vertical view has [1][1] of about 1.732, so 1080 rows give about 935.
        const float pixelsPerUnit = camera->projectionMatrix()[1][1] * float(height) * 0.5f;
        queue.Build(MeshRenderer::enabledRenderers(), viewProj, DrawQueue::Pass::Camera, pixelsPerUnit);
        DrawGroups(queue, false, viewProj);
        // When shadows are off, the map and lightViewProj may still be those of an earlier frame,
        // so shadowStrength must travel with them.
        const GroundLighting sun{lightViewProj,
                                 lightDir,
                                 lightColor,
                                 Rgb(RenderSettings::ambientLight),
                                 shadowTexture,
                                 shadowStrength,
                                 1.0f / float(settings.shadowMapSize)};
        // Decals and blob shadows come after the meshes and before the effects, so lines and
        // particles blend over them.
        decalRenderer.Draw(viewProj, sun, gpu, frameStats);
        blobShadowRenderer.Draw(viewProj, sun, frameStats);
        DrawEffects(*camera, viewProj);

        // The post pass samples this texture while drawing to the output, so the output must be
        // bound first: reading a texture that is also being drawn to is undefined in GL.
        const GLuint sceneTexture = scene.Resolve();
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(0, 0, width, height);
        const Volume* volume = Volume::active();
        // Stands in when there is no active volume or it has no profile, so PostProcess can take a
        // reference without a null check.
        static const VolumeProfile neutral;
        PostProcess(sceneTexture, width, height, volume && volume->profile ? *volume->profile : neutral);
        // Only an offscreen render puts the old size back; a window render leaves its own size for
        // game code.
        if (target) {
            camera->pixelWidth = screenSize.x;
            camera->pixelHeight = screenSize.y;
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (ui) {
        // Drawn after post-processing, so grading, vignette and FXAA do not touch the interface.
        uiRenderer.Draw(*ui, width, height, gpu, frameStats);
    }
    glBindVertexArray(0);
    // Published at the end, so stats() reports a whole frame and not a partial count. An offscreen
    // render replaces the numbers too.
    lastStats = frameStats;
}

void Renderer::RenderShadows(Camera& camera, const glm::vec3& lightDirection) {
    // Kept in a member because the lit shaders must look the map up with the same matrix that drew
    // it.
    lightViewProj =
        FitShadowBox(camera, lightDirection, RenderSettings::shadowDistance, settings.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, settings.shadowMapSize, settings.shadowMapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Faces turned to the light cast, so an upward plane shadows too; culling the rest halves the
    // rasteriser's work. The light's view is not mirrored.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    // Pushes stored depths away from the light, more on steep faces, so a surface does not shadow
    // itself through rounding. It must be turned off below or the camera pass would be shifted as
    // well.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    // Casters draw their shadow casters or coarsest stand-ins: the soft filter hides the coarseness,
    // and the map is often finer than the screen, which would otherwise pick full detail for them.
    queue.Build(MeshRenderer::enabledRenderers(), lightViewProj, DrawQueue::Pass::Shadow, 0.0f);
    DrawGroups(queue, true, lightViewProj);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

GlProgram& Renderer::ProgramFor(const std::string& shaderName, bool textured, bool shadowed, bool& isLit,
                                bool& animated) {
    isLit = true;
    animated = false;
    if (shaderName == "Standard") {
        return *litPrograms[LitIndex(false, textured, shadowed)];
    }
    if (shaderName == "Unlit") {
        // Unlit shares the lit program and switches lighting off through uLit. It always takes the
        // unshadowed variant, as its early return would skip the map anyway.
        isLit = false;
        return *litPrograms[LitIndex(false, textured, false)];
    }
    if (shaderName == "VertexAnimation") {
        animated = true;
        return *litPrograms[LitIndex(true, textured, shadowed)];
    }
    // insert reports true just the first time a name is seen, so a bad material logs one error per
    // renderer instead of one per draw.
    if (reportedShaders.insert(shaderName).second) {
        Log::Error("Unknown shader " + shaderName + ", drawing it magenta");
    }
    return placeholder;
}

void Renderer::SetLitUniforms(GlProgram& program, bool isLit) {
    program.Set("uLightViewProj", lightViewProj);
    program.Set("uLightDir", lightDir);
    program.Set("uLightColor", lightColor);
    program.Set("uAmbient", Rgb(RenderSettings::ambientLight));
    program.Set("uShadowStrength", shadowStrength);
    program.Set("uCameraPosition", cameraPosition);
    const float distance = RenderSettings::shadowDistance;
    // Shadows fade over the last 15% of the range: a distance of 100 fades from 85 to 100, which
    // hides the edge of the shadowed area.
    program.Set("uShadowFade", glm::vec2(distance * 0.85f, distance));
    // About one and a half shadow texels in world units.
    const float texelWorld = 1.0f / TexelsPerUnit(lightViewProj, settings.shadowMapSize);
    program.Set("uShadowNormalOffset", texelWorld * 2.5f);
    program.Set("uLit", isLit ? 1.0f : 0.0f);
    // Sampler uniforms hold texture unit numbers, so these must agree with the glActiveTexture
    // calls in DrawGroups: 0 main texture, 1 shadow map, 2 and 3 baked positions and normals.
    program.Set("uMainTex", 0);
    program.Set("uShadowMap", 1);
    program.Set("_PosTex", 2);
    program.Set("_NormTex", 3);
}

void Renderer::DrawGroups(const DrawQueue& drawQueue, bool shadowPass, const glm::mat4& viewProj) {
    const auto& instances = drawQueue.instances();
    if (instances.empty()) {
        return;
    }
    // The whole pass is uploaded once; base is the byte offset from which every group finds its
    // own slice.
    const size_t base = gpu.UploadInstances(instances.data(), instances.size() * sizeof(InstanceData));
    const auto trianglesOf = [&](const DrawQueue::Group& group) {
        return gpu.Mesh(group.mesh).indexCount / 3 * static_cast<int>(group.instanceCount);
    };
    // A software rasteriser shades vertices on this thread and starts on the pixels only once the
    // scene is flushed: handing it the first half of a big pass early lets the two overlap.
    int flushAt = 0, drawn = 0;
    if (!shadowPass) {
        for (const DrawQueue::Group& group : drawQueue.groups()) {
            flushAt += trianglesOf(group);
        }
        // A pass of 100000 triangles flushes once 50000 are drawn; one of 39999 gets 0, which
        // means no early flush.
        flushAt = flushAt >= kOverlapAbove ? flushAt / 2 : 0;
    }
    bool blending = false;
    for (const DrawQueue::Group& group : drawQueue.groups()) {
        // Checked between groups, so the flush comes at the first group boundary past half way,
        // and zeroing flushAt keeps it to one per pass.
        if (flushAt > 0 && drawn >= flushAt) {
            glFlush();
            flushAt = 0;
        }
        const GpuResources::GpuMesh& mesh = gpu.Mesh(group.mesh);
        bool isLit = true, animated = false;
        const bool textured = group.material->mainTexture != nullptr;
        // Surfaces that take no shadow skip the shadow-map read, which a software rasteriser pays
        // for on every pixel whatever the outcome.
        const bool shadowed = group.receivesShadows && shadowStrength > 0.0f;
        GlProgram* program = &ProgramFor(group.material->shader, textured, shadowed, isLit, animated);
        // ProgramFor is still called in the shadow pass because it tells whether the mesh is
        // animated; its program is then swapped for a depth one. Unknown shaders therefore cast a
        // still shadow.
        if (shadowPass) {
            program = animated ? &shadowAnimated : &shadow;
        }
        program->Use();
        program->Set("uViewProj", viewProj);
        if (animated) {
            // SetLitUniforms does not run in the shadow pass, so the unit is set here for both
            // passes.
            program->Set("_PosTex", 2);
            program->Set("_BoundsMin", group.material->GetVector("_BoundsMin"));
            program->Set("_BoundsSize", group.material->GetVector("_BoundsSize", glm::vec4(1.0f)));
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, gpu.Texture(group.material->GetTexture("_PosTex")));
            glActiveTexture(GL_TEXTURE3);
            glBindTexture(GL_TEXTURE_2D, gpu.Texture(group.material->GetTexture("_NormTex")));
        }
        if (!shadowPass) {
            SetLitUniforms(*program, isLit);
            if (textured) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, gpu.Texture(group.material->mainTexture));
            }
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, shadowTexture);
            // State changes only when a group differs from the one before. The starting value of
            // false relies on Render and RenderShadows having turned blending off.
            if (group.transparent != blending) {
                blending = group.transparent;
                if (blending) {
                    glEnable(GL_BLEND);
                    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over
                    // 1.0 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    // Blended surfaces are still tested against depth but do not write it, so they
                    // cannot hide what is drawn behind them later.
                    glDepthMask(GL_FALSE);
                } else {
                    glDisable(GL_BLEND);
                    glDepthMask(GL_TRUE);
                }
            }
        }
        glBindVertexArray(mesh.vao);
        // The instance attributes are pointed at this group's first entry, as GL 3.3 and ES 3.0
        // draws take no base instance. The mesh's vertex array must be bound first, since it
        // stores those pointers.
        gpu.BindInstances(base + group.firstInstance * sizeof(InstanceData));
        const DriverAllocations driver;
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(group.instanceCount));
        ++frameStats.drawCalls;
        const int triangles = trianglesOf(group);
        frameStats.triangles += triangles;
        drawn += triangles;
        // Shadow triangles were already added to the totals above, so the shadow counters are a
        // part of them and not an extra.
        if (shadowPass) {
            ++frameStats.shadowDrawCalls;
            frameStats.shadowTriangles += triangles;
        }
    }
    glBindVertexArray(0);
    // The last group may have been transparent, so blending and depth writes are put back for the
    // next pass.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawEffects(Camera& camera, const glm::mat4& viewProj) {
    effectBatches.clear();
    EffectBatch lines;
    for (const LineRenderer* line : LineRenderer::enabledLines()) {
        EffectGeometry::AppendLine(*line, cameraPosition, lines.vertices);
    }
    EffectGeometry::AppendSegments(debugLines, debugLineWidth, cameraPosition, lines.vertices);
    // Lines and debug segments form one batch at the front, so they draw before the particles.
    if (!lines.vertices.empty()) {
        effectBatches.push_back(std::move(lines));
    }
    const glm::vec3 right = camera.transform().right();
    const glm::vec3 up = camera.transform().up();
    for (const ParticleSystem* system : ParticleSystem::enabledSystems()) {
        if (system->particles().empty()) {
            continue;
        }
        const auto& texture = system->texture ? system->texture : softDot;
        // Systems with the same texture and blend mode share a draw call. Batches keep the order
        // in which they first appear and are not sorted by depth.
        auto batch = std::find_if(effectBatches.begin(), effectBatches.end(), [&](const EffectBatch& b) {
            return b.texture == texture && b.additive == system->additive;
        });
        if (batch == effectBatches.end()) {
            effectBatches.push_back({texture, system->additive, {}});
            // push_back may move the vector's storage, so the iterator has to be taken afresh.
            batch = effectBatches.end() - 1;
        }
        EffectGeometry::AppendParticles(*system, right, up, batch->vertices);
    }
    if (effectBatches.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Culling would drop quads that wind the other way. It stays off on return: PostProcess wants
    // it off too, and the next frame turns it on again.
    glDisable(GL_CULL_FACE);
    effect.Use();
    effect.Set("uViewProj", viewProj);
    effect.Set("uMainTex", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const EffectBatch& batch : effectBatches) {
        if (batch.additive) {
            // Additive particles add their colour weighted by alpha and leave the target's own
            // alpha untouched.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, gpu.Texture(batch.texture));
        effectVertices.Fill(batch.vertices.data(), batch.vertices.size() * sizeof(EffectVertex), true);
        const DriverAllocations driver;
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
        ++frameStats.drawCalls;
        frameStats.triangles += static_cast<int>(batch.vertices.size() / 3);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::PostProcess(uint32_t sceneTexture, int width, int height, const VolumeProfile& profile) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // A neutral profile changes nothing, so its pixels skip the grading arithmetic.
    GlProgram& program = profile.IsNeutral() ? postUngraded : post;
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    program.Set("uScene", 0);
    program.Set("uTexel", glm::vec2(1.0f / float(width), 1.0f / float(height)));
    // The grading uniforms exist only in the program compiled with GRADING.
    if (&program == &post) {
        program.Set("uGrade", GradingMatrix(profile));
        // The vignette starts at a radius set by its smoothness and is full at the corners.
        const float aspect = float(width) / float(std::max(height, 1));
        // Normalised so that the corners lie at distance 1 from the centre whatever the aspect:
        // the offset (0.5, 0.5) times this has length 1.
        const glm::vec2 aspectScale = glm::vec2(aspect, 1.0f) / glm::length(glm::vec2(aspect, 1.0f)) * 2.0f;
        // Smoothness 0.5 starts the darkening at 0.5 * 0.7 = 0.35 of the way to the corner. The
        // upper clamp keeps inner at or below 0.665, so the division below cannot reach zero.
        const float inner = std::clamp(1.0f - profile.vignetteSmoothness, 0.0f, 0.95f) * 0.7f;
        program.Set("uVignette",
                    glm::vec3(profile.vignetteIntensity, inner * inner, 1.0f / (1.0f - inner * inner)));
        program.Set("uVignetteColor", Rgb(profile.vignetteColor));
        program.Set("uAspectScale", aspectScale);
    }
    glBindVertexArray(emptyVao);
    {
        const DriverAllocations driver;
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    ++frameStats.drawCalls;
    ++frameStats.triangles;
}

Image Renderer::ReadFramebuffer(int width, int height) {
    Image image(width, height);
    // Reads the window even if an offscreen target was bound. Call it before the buffers are
    // swapped, after which the back buffer's contents are undefined.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

// Drains the whole pipeline while this thread waits, so calling it every frame gives up the
// overlap between CPU and GPU.
void Renderer::Finish() {
    glFinish();
}

}  // namespace Engine
