/*
 * Holds the GLSL text that the renderers join behind a version header and a set of defines, so no
 * source here carries its own #version. The instanced programs put instanceVertex ahead of their
 * own vertex source, which then uses its inputs, matrices and bake helpers. Attribute locations
 * and uniform names are a contract with the C++ side, and a change here needs the matching change
 * there.
 */
#include "engine/render/ShaderSources.h"

namespace Engine::ShaderSources {

// A model matrix takes four attribute slots, one a column, so 4 to 7 are used up, and the sources
// appended to this must avoid 0, 12 and 13 too. Baked positions are stored as fractions of a box:
// 0.25 with a minimum of -1 and a size of 4 decodes to 0. texelFetch reads exact texels, since
// filtering would mix neighbouring vertices.
const char* const instanceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
// x, y: the two rows of the baked pose shown, z: how far between them.
layout(location = 12) in vec4 iParams;
uniform mat4 uViewProj;

mat4 InstanceModel() {
    return mat4(iModel0, iModel1, iModel2, iModel3);
}

#ifdef VERTEX_ANIMATION
layout(location = 13) in float aSource;  // the vertex's index in its mesh: its column of the bake
uniform sampler2D _PosTex;
uniform vec4 _BoundsMin;
uniform vec4 _BoundsSize;

ivec2 BakedTexel(float row) {
    return ivec2(int(aSource), int(row));
}

vec3 BakedPosition(float row) {
    return _BoundsMin.xyz + texelFetch(_PosTex, BakedTexel(row), 0).rgb * _BoundsSize.xyz;
}
#endif
)";

// The normal matrix arrives ready-made per instance, which spares an inverse for each vertex. With
// iParams of (4, 5, 0.25) the position lies a quarter of the way from row 4 to row 5 and the
// normal comes from row 4. Baked normals are stored from 0 to 1, hence the * 2.0 - 1.0.
const char* const litVertex = R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
#ifdef VERTEX_ANIMATION
uniform sampler2D _NormTex;
#endif

// The rasteriser shades vertices on one thread and pixels on all, so what can wait for the pixel
// (normalising, the shadow-map position) does, and the outputs stay few: a plain material
// (UNTEXTURED) has no UV to pass. Colours are flat: every mesh keeps one colour a triangle (a
// merged or baked figure one per part), and a flat output costs the triangle set-up and every
// pixel no interpolation.
out vec3 vNormal;
#ifndef UNTEXTURED
out vec2 vUV;
#endif
flat out vec4 vColor;
out vec3 vWorld;

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
#ifdef VERTEX_ANIMATION
    position = mix(BakedPosition(iParams.x), BakedPosition(iParams.y), iParams.z);
    // The nearer pose's normal: shading a frame apart shows nowhere, and it saves a texture read a
    // vertex on the one thread that shades them.
    normal = texelFetch(_NormTex, BakedTexel(iParams.z < 0.5 ? iParams.x : iParams.y), 0).rgb * 2.0 - 1.0;
#endif
    vec4 world = InstanceModel() * vec4(position, 1.0);
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * normal;
#ifndef UNTEXTURED
    vUV = aUV;
#endif
    vColor = aColor * iColor;
    vWorld = world.xyz;
    gl_Position = uViewProj * world;
}
)";

// Faces turned away from the light skip the map, as their diffuse term is already zero. Points
// outside the map count as lit. The normal offset grows from one to two times its base as a face
// turns edge-on to the light. With strength 0.8 a fully shadowed point keeps 0.2 of the light;
// half way through the fade it keeps 0.6. Alpha passes through unlit.
const char* const litFragment = R"(
in vec3 vNormal;
#ifndef UNTEXTURED
in vec2 vUV;
uniform sampler2D uMainTex;
#endif
flat in vec4 vColor;
in vec3 vWorld;

uniform vec3 uLightDir;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;

layout(location = 0) out vec4 fragColor;

// UNSHADOWED: for surfaces that receive no shadow, or a scene with none.
#ifndef UNSHADOWED
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProj;
uniform float uShadowNormalOffset;
uniform float uShadowStrength;
uniform vec3 uCameraPosition;
uniform vec2 uShadowFade;  // distance where shadows start to fade, and where they are gone

float ShadowFactor(vec3 normal) {
    // Offsetting along the normal keeps lit faces free of shadow acne without peter-panning.
    float slope = 1.0 - abs(dot(normal, uLightDir));
    vec4 shadowPos = uLightViewProj * vec4(vWorld + normal * uShadowNormalOffset * (1.0 + slope), 1.0);
    vec3 coord = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0) {
        return 1.0;
    }
    // One bilinear comparison: a shadow texel is about a pixel and a half on the board, so the
    // one-texel ramp already reads soft, at a quarter of the cost of a wider filter.
    float lit = texture(uShadowMap, coord);
    float distanceToCamera = length(vWorld - uCameraPosition);
    float fade = clamp((distanceToCamera - uShadowFade.x) / max(uShadowFade.y - uShadowFade.x, 0.001), 0.0, 1.0);
    return mix(1.0, mix(1.0, lit, uShadowStrength), 1.0 - fade);
}
#endif

void main() {
#ifdef UNTEXTURED
    vec4 base = vColor;
#else
    vec4 base = texture(uMainTex, vUV) * vColor;
#endif
    if (uLit < 0.5) {
        fragColor = base;
        return;
    }
    vec3 normal = normalize(vNormal.xyz);
    float diffuse = max(dot(normal, uLightDir), 0.0);
#ifdef UNSHADOWED
    float shadow = 1.0;
#else
    float shadow = diffuse > 0.0 ? ShadowFactor(normal) : 1.0;
#endif
    vec3 light = uAmbient + uLightColor * diffuse * shadow;
    fragColor = vec4(base.rgb * light, base.a);
}
)";

// Here uViewProj is the light's matrix. Animated casters snap to the nearer pose, where litVertex
// blends two, so a shadow can be up to half a step off its figure in exchange for one texture read
// fewer a vertex.
const char* const shadowVertex = R"(
void main() {
    vec3 position = aPosition;
#ifdef VERTEX_ANIMATION
    position = BakedPosition(iParams.z < 0.5 ? iParams.x : iParams.y);
#endif
    gl_Position = uViewProj * InstanceModel() * vec4(position, 1.0);
}
)";

// The shadow framebuffer has no colour attachment and its draw buffer is off, so this colour is
// dropped and the depth alone is kept.
const char* const shadowFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// Positions are built in world space on the CPU, so there is no model matrix. Locations 0, 2 and 3
// must match the layout that Renderer gives effectVertices.
const char* const effectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Vertex colour tints the texture. With the white soft dot the particle's colour sets the hue and
// the dot shapes its alpha.
const char* const effectFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uMainTex;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uMainTex, vUV) * vColor;
}
)";

// Positions are in pixels with the origin at the bottom left: on a 1920 by 1080 screen (0, 0) maps
// to (-1, -1) and (960, 540) to the centre. The pixel position is passed on for the clip test.
const char* const uiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
uniform vec2 uScreenSize;
out vec2 vUV;
out vec4 vColor;
out vec4 vClip;
out vec2 vPixel;
void main() {
    vUV = aUV;
    vColor = aColor;
    vClip = aClip;
    vPixel = aPosition;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vClip holds the left, bottom, right and top edges in pixels, and points on an edge are kept. As
// the rectangle is a vertex attribute, elements with different clips can share a draw, but the
// vertices of one triangle must carry the same one or it would be interpolated.
const char* const uiFragment = R"(
in vec2 vUV;
in vec4 vColor;
in vec4 vClip;
in vec2 vPixel;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    if (vPixel.x < vClip.x || vPixel.y < vClip.y || vPixel.x > vClip.z || vPixel.y > vClip.w) {
        discard;
    }
    fragColor = texture(uTexture, vUV) * vColor;
}
)";

// Vertices 0, 1 and 2 give the corners (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1)
// and (-1, 3). That single triangle covers the whole screen, with UVs from 0 to 1 across the
// visible part and no diagonal seam.
const char* const postVertex = R"(
out vec2 vUV;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Grading arrives as one affine colour matrix and the vignette as a falloff in squared distance:
// a software rasteriser pays for every instruction on every pixel, and runs both sides of every
// branch, so FXAA and grading are compiled in (FXAA, GRADING) rather than switched by uniforms.
const char* const postFragment = R"(
in vec2 vUV;
uniform sampler2D uScene;
uniform vec2 uTexel;
#ifdef GRADING
uniform mat4 uGrade;
uniform vec3 uVignette;  // intensity, inner radius squared, 1 / (outer squared - inner squared)
uniform vec3 uVignetteColor;
uniform vec2 uAspectScale;
#endif
layout(location = 0) out vec4 fragColor;

#ifdef FXAA
float Luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

vec4 Fetch(ivec2 p, ivec2 last) {
    return texelFetch(uScene, clamp(p, ivec2(0), last), 0);
}

// A compact FXAA: where luma contrast is high, blend two taps along the local edge.
vec4 Fxaa(ivec2 p) {
    ivec2 last = textureSize(uScene, 0) - 1;
    vec4 centre = texelFetch(uScene, p, 0);
    float lc = Luma(centre.rgb);
    float nw = Luma(Fetch(p + ivec2(-1, 1), last).rgb);
    float ne = Luma(Fetch(p + ivec2(1, 1), last).rgb);
    float sw = Luma(Fetch(p + ivec2(-1, -1), last).rgb);
    float se = Luma(Fetch(p + ivec2(1, -1), last).rgb);
    float lumaMin = min(lc, min(min(nw, ne), min(sw, se)));
    float lumaMax = max(lc, max(max(nw, ne), max(sw, se)));
    if (lumaMax - lumaMin < max(0.0312, lumaMax * 0.125)) {
        return centre;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    return 0.5 * (texture(uScene, vUV - dir / 6.0) + texture(uScene, vUV + dir / 6.0));
}
#endif

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
#ifdef FXAA
    vec4 scene = Fxaa(pixel);
#else
    vec4 scene = texelFetch(uScene, pixel, 0);
#endif
#ifdef GRADING
    vec3 color = (uGrade * vec4(scene.rgb, 1.0)).rgb;
    vec2 fromCentre = (vUV - 0.5) * uAspectScale;
    float edge = clamp((dot(fromCentre, fromCentre) - uVignette.y) * uVignette.z, 0.0, 1.0);
    color = mix(color, uVignetteColor, edge * edge * uVignette.x);
    fragColor = vec4(clamp(color, 0.0, 1.0), scene.a);
#else
    fragColor = scene;
#endif
}
)";

// Uses the mesh's own positions without the bake, so an animated mesh with an unknown shader shows
// its unanimated shape.
const char* const placeholderVertex = R"(
void main() {
    gl_Position = uViewProj * InstanceModel() * vec4(aPosition, 1.0);
}
)";

// Ignores light, texture and material colour, so the magenta stays the same in any scene.
const char* const placeholderFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vec4(1.0, 0.0, 1.0, 1.0);
}
)";

}  // namespace Engine::ShaderSources
