/*
 * Draws the splats of all enabled layers as textured quads, lit and shadowed like flat ground and
 * blended over the scene. The blot shapes are painted once, at construction, into a texture of two
 * by two cells. On each Draw, Changed compares the layers with what was last uploaded, and only a
 * difference makes Rebuild refill the vertex buffer; the uniforms are set afresh every time, so a
 * moving camera or sun needs no rebuild.
 */
#include "engine/render/DecalRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DecalLayer.h"
#include "engine/render/DriverAllocations.h"
#include "engine/render/GpuResources.h"
#include "engine/render/GroundOverlayState.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// The shadow lookup uses a point slightly above the splat, so that the ground's own depth in the
// shadow map does not shade it.
const char* const decalVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec2 vUV;
out vec4 vColor;
out vec4 vShadowPos;
void main() {
    vUV = aUV;
    vColor = aColor;
    vShadowPos = uLightViewProj * vec4(aPosition + vec3(0.0, 0.02, 0.0), 1.0);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Two shadow reads half a texel either side of the point are averaged to soften the edge: one lit,
// one dark and a strength of 0.6 leave 0.7 of the sun. Points outside the map count as lit. Nearly
// clear pixels are dropped before any shadow read, and the reads are also skipped when the sun
// gives no direct light.
const char* const decalFragment = R"(
in vec2 vUV;
in vec4 vColor;
in vec4 vShadowPos;
uniform sampler2D uShapes;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
layout(location = 0) out vec4 fragColor;
float ShadowFactor() {
    vec3 coord = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
    if (uShadowStrength <= 0.0 || coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 ||
        coord.z >= 1.0) {
        return 1.0;
    }
    float sum = texture(uShadowMap, vec3(coord.xy + vec2(-0.5, -0.5) * uShadowTexel, coord.z));
    sum += texture(uShadowMap, vec3(coord.xy + vec2(0.5, 0.5) * uShadowTexel, coord.z));
    return mix(1.0, sum * 0.5, uShadowStrength);
}
void main() {
    vec4 base = texture(uShapes, vUV) * vColor;
    if (base.a < 0.004) {
        discard;
    }
    float diffuse = max(uLightDir.y, 0.0);
    vec3 light = uAmbient + uLightColor * diffuse * (diffuse > 0.0 ? ShadowFactor() : 1.0);
    fragColor = vec4(base.rgb * light, base.a);
}
)";

// Side of one shape's cell in pixels. The texture is two cells wide and high, which Rebuild relies
// on when it steps by 0.5 in texture coordinates.
constexpr int kCell = 64;

// Four blot shapes side by side: a wobbly disc with a few drops flung round it, white so the
// splat's colour tints it, with a soft edge.
std::shared_ptr<Texture> MakeShapes() {
    Image image(kCell * 2, kCell * 2);
    for (int shape = 0; shape < DecalLayer::kShapes; ++shape) {
        const glm::ivec2 origin((shape % 2) * kCell, (shape / 2) * kCell);
        // A different phase for each shape turns its waves and drops, so the four blots differ.
        const float phase = 1.7f * float(shape) + 0.4f;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Pixel centres mapped to -1..1 across the cell; column 0 lands at about -0.984.
                const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(kCell) * 2.0f - 1.0f;
                const float angle = std::atan2(p.y, p.x);
                const float radius = 0.55f + 0.08f * std::sin(3.0f * angle + phase) +
                                     0.05f * std::sin(7.0f * angle + 2.0f * phase) +
                                     0.03f * std::sin(13.0f * angle + phase * 3.0f);
                // A cell is 2 units wide, so half of kCell turns the distance to the edge into
                // pixels, and coverage fades over one pixel.
                float coverage = std::clamp((radius - glm::length(p)) * float(kCell) * 0.5f, 0.0f, 1.0f);
                for (int drop = 0; drop < 4; ++drop) {
                    const float a = phase * 2.3f + float(drop) * 1.9f;
                    const float r = 0.72f + 0.06f * float(drop % 2);
                    const glm::vec2 centre(std::cos(a) * r, std::sin(a) * r);
                    // Drops shrink from 0.09 to 0.045. The farthest reaches 0.855 from the middle,
                    // which leaves clear pixels at the cell's border and keeps filtering from
                    // picking up the neighbouring shape.
                    const float size = 0.09f - 0.015f * float(drop);
                    coverage = std::max(
                        coverage,
                        std::clamp((size - glm::length(p - centre)) * float(kCell) * 0.5f, 0.0f, 1.0f));
                }
                image.SetPixel(origin.x + x, origin.y + y, Color(1, 1, 1, coverage));
            }
        }
    }
    return std::make_shared<Texture>(std::move(image), "decal shapes");
}

}  // namespace

DecalRenderer::DecalRenderer(const std::string& shaderHeader)
    : program("Decal", shaderHeader, "", decalVertex, decalFragment),
      shapes(MakeShapes()),
      vertexArray(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                   {1, 2, offsetof(Vertex, uv)},
                                   {2, 4, offsetof(Vertex, color)}}) {}

// Records each enabled layer's address, revision and height in order, so enabling, disabling or
// reordering layers and raising or lowering one counts as a change, as well as new splats.
// Sideways movement does not, because splat positions are already in world space.
bool DecalRenderer::Changed() {
    now.clear();
    for (const DecalLayer* layer : DecalLayer::enabledLayers()) {
        now.push_back({layer, layer->revision(), layer->planeHeight()});
    }
    if (uploaded >= 0 && now == seen) {
        return false;
    }
    // Swapping keeps both buffers' storage for the next frame. The new state counts as seen from
    // here on, so Rebuild must follow whenever this returns true.
    seen.swap(now);
    return true;
}

void DecalRenderer::Rebuild() {
    vertices.clear();
    const glm::vec2 cellUv(0.5f);
    for (const DecalLayer* layer : DecalLayer::enabledLayers()) {
        const float height = layer->planeHeight();
        for (int i = 0; i < layer->count(); ++i) {
            const DecalLayer::Splat& splat = layer->At(i);
            // Shape 3 is column 1, row 1, so its cell starts at (0.5, 0.5).
            const glm::vec2 uvMin = glm::vec2(splat.shape % 2, splat.shape / 2) * cellUv;
            const glm::vec2 axisX =
                glm::vec2(std::cos(splat.angle), std::sin(splat.angle)) * (splat.size * 0.5f);
            // A quarter turn from axisX and just as long, so the quad stays square at any angle.
            // Size 2 at angle 0 gives (1, 0) and (0, 1), with corners one unit out on each axis.
            const glm::vec2 axisZ(-axisX.y, axisX.x);
            const glm::vec4 color(splat.color.r, splat.color.g, splat.color.b, splat.color.a);
            const glm::vec2 corner[4] = {-axisX - axisZ, axisX - axisZ, axisX + axisZ, -axisX + axisZ};
            const glm::vec2 uv[4] = {uvMin, uvMin + glm::vec2(cellUv.x, 0), uvMin + cellUv,
                                     uvMin + glm::vec2(0, cellUv.y)};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                const glm::vec2 at = splat.position + corner[k];
                // Splats go in from oldest to newest, so within a layer the newer ones blend over
                // the older.
                vertices.push_back({{at.x, height, at.y}, uv[k], color});
            }
        }
    }
    vertexArray.Fill(vertices.data(), vertices.size() * sizeof(Vertex), false);
    // Becomes 0 when no splats are left, which stops Draw early yet still differs from -1, so an
    // empty scene is not rebuilt every frame.
    uploaded = static_cast<int>(vertices.size());
}

void DecalRenderer::Draw(const glm::mat4& viewProj, const GroundLighting& light, GpuResources& gpu,
                         RenderStats& stats) {
    if (Changed()) {
        Rebuild();
    }
    if (uploaded <= 0) {
        return;
    }
    const GroundOverlayState state(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("uViewProj", viewProj);
    program.Set("uLightViewProj", light.lightViewProj);
    program.Set("uLightDir", light.lightDir);
    program.Set("uLightColor", light.lightColor);
    program.Set("uAmbient", light.ambient);
    program.Set("uShadowStrength", light.shadowStrength);
    program.Set("uShadowTexel", glm::vec2(light.shadowTexel));
    program.Set("uShapes", 0);
    program.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.Texture(shapes));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, light.shadowMap);
    // Bound here because most of the setup for drawing is shared by frames that skip Rebuild and
    // so never touch the buffer.
    vertexArray.Bind();
    {
        const DriverAllocations driver;
        glDrawArrays(GL_TRIANGLES, 0, uploaded);
    }
    ++stats.drawCalls;
    stats.triangles += uploaded / 3;
}

}  // namespace Engine
