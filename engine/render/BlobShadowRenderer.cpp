/*
 * Turns the enabled blobs into flat quads and multiplies them onto the ground in a single draw
 * call. Draw asks each blob for its footprint, shifts it away from the sun and writes six
 * vertices; the vertex shader then weighs each quad by whether its centre is sunlit, and the
 * fragment shader rounds it into a soft disc. The tint comes from the same lighting figures as the
 * cast shadows, so both darken alike. The shadow map has to be filled before Draw runs.
 */
#include "engine/render/BlobShadowRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/BlobShadow.h"
#include "engine/render/DriverAllocations.h"
#include "engine/render/GroundOverlayState.h"
#include "engine/render/RenderStats.h"

namespace Engine {

namespace {

// Every corner of a quad carries the same centre and strength, so the weight is equal at all of
// them and can be passed flat. A centre outside the shadow map counts as sunlit. One in full cast
// shadow gets weight 0, which turns the fragment colour white and leaves the ground as it was.
const char* const blobVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aOffset;
layout(location = 2) in vec3 aCentre;
layout(location = 3) in float aStrength;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform sampler2DShadow uShadowMap;
out vec2 vOffset;
flat out float vWeight;
void main() {
    vOffset = aOffset;
    // Whether the sun reaches the blob's centre, read once a corner rather than at every pixel: a
    // crowd's blobs overlap many times over, and a software rasteriser pays for each read.
    vec4 shadowPos = uLightViewProj * vec4(aCentre + vec3(0.0, 0.02, 0.0), 1.0);
    vec3 coord = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
    float sun = 1.0;
    if (coord.x > 0.0 && coord.x < 1.0 && coord.y > 0.0 && coord.y < 1.0 && coord.z < 1.0) {
        sun = texture(uShadowMap, coord);
    }
    vWeight = aStrength * sun;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Multiplied onto the ground: white outside the disc, the shadow tint at its heart, and nothing
// where the ground already lies in a cast shadow.
const char* const blobFragment = R"(
in vec2 vOffset;
flat in float vWeight;
uniform vec3 uTint;
layout(location = 0) out vec4 fragColor;
void main() {
    float distance2 = dot(vOffset, vOffset);
    if (distance2 >= 1.0) {
        discard;
    }
    float cover = clamp((1.0 - distance2) * 1.35, 0.0, 1.0);
    fragColor = vec4(mix(vec3(1.0), uTint, cover * vWeight), 1.0);
}
)";

}  // namespace

BlobShadowRenderer::BlobShadowRenderer(const std::string& shaderHeader)
    : program("BlobShadow", shaderHeader, "", blobVertex, blobFragment),
      vertexArray(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                   {1, 2, offsetof(Vertex, offset)},
                                   {2, 3, offsetof(Vertex, centre)},
                                   {3, 1, offsetof(Vertex, strength)}}) {}

void BlobShadowRenderer::Draw(const glm::mat4& viewProj, const GroundLighting& light, RenderStats& stats) {
    // Without cast shadows the tint would be white, so nothing is built or drawn.
    if (light.shadowStrength <= 0.0f) {
        return;
    }
    vertices.clear();
    // Pushed a little away from the sun, where an upright figure's shadow falls, so the blob shows
    // beside its feet rather than hiding under them.
    const glm::vec2 sunward(light.lightDir.x, light.lightDir.z);
    const float sunwardLength = glm::length(sunward);
    // The shift is 0.35 of a radius, so a blob of radius 2 moves 0.7 units. With the sun straight
    // overhead there is no direction to normalise, and the blob stays put.
    const glm::vec2 away = sunwardLength > 1e-4f ? -sunward / sunwardLength * 0.35f : glm::vec2(0.0f);
    for (BlobShadow* blob : BlobShadow::enabledShadows()) {
        const BlobShadow::Footprint print = blob->footprint();
        const float strength = std::clamp(blob->strength, 0.0f, 1.0f);
        if (print.radius <= 0.0f || strength <= 0.0f) {
            continue;
        }
        const glm::vec3 middle = print.centre + glm::vec3(away.x, 0.0f, away.y) * print.radius;
        const glm::vec2 corner[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // Two triangles sharing the diagonal from corner 0 to corner 2. The offsets run from -1 to
        // 1, so the shader's unit disc just touches the quad's edges.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            const glm::vec3 at = middle + glm::vec3(corner[k].x, 0.0f, corner[k].y) * print.radius;
            vertices.push_back({at, corner[k], middle, strength});
        }
    }
    if (vertices.empty()) {
        return;
    }
    // What a cast shadow leaves of sunlit ground facing up, colour by colour.
    const float diffuse = std::max(light.lightDir.y, 0.0f);
    const glm::vec3 open = light.ambient + light.lightColor * diffuse;
    const glm::vec3 shaded = light.ambient + light.lightColor * diffuse * (1.0f - light.shadowStrength);
    // Ambient 0.4, light 0.8, lightDir.y 0.5 and strength 0.75 give open 0.8 and shaded 0.5, a
    // tint of 0.625. The floor under open avoids dividing by zero where there is no light.
    const glm::vec3 tint = glm::clamp(shaded / glm::max(open, glm::vec3(1e-3f)), 0.0f, 1.0f);

    // The colour written is source times destination, and the target's alpha is kept. Multiplying
    // gives the same result in any order, so the blobs need no sorting.
    const GroundOverlayState state(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    program.Use();
    program.Set("uViewProj", viewProj);
    program.Set("uLightViewProj", light.lightViewProj);
    program.Set("uTint", tint);
    // Has to match the texture unit the shadow map is bound to below.
    program.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, light.shadowMap);
    vertexArray.Fill(vertices.data(), vertices.size() * sizeof(Vertex), true);
    {
        const DriverAllocations driver;
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices.size() / 3);
}

}  // namespace Engine
