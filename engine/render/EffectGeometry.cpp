/*
 * Turns lines, debug segments and particles into world-space triangles that face the camera,
 * appended to the caller's list without clearing it. Ribbons are widened along the cross product
 * of their direction and the way to the eye; particles are spread along the axes the caller passes
 * in. Each shape goes out through Quad, six vertices a face, and nothing is kept between calls.
 */
#include "engine/render/EffectGeometry.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
// The corners must run round the outline, since both triangles share the diagonal from a to c.
void Quad(std::vector<EffectVertex>& out, const EffectVertex& a, const EffectVertex& b, const EffectVertex& c,
          const EffectVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}
}  // namespace

void EffectGeometry::AppendLine(const LineRenderer& line, const glm::vec3& eye,
                                std::vector<EffectVertex>& out) {
    std::vector<glm::vec3> points = line.WorldPoints();
    if (points.size() < 2) {
        return;
    }
    if (line.loop) {
        points.push_back(points.front());
    }
    const size_t count = points.size();
    std::vector<glm::vec3> sides(count);
    for (size_t i = 0; i < count; ++i) {
        // Clamped neighbours give a central difference inside the line and a one-sided one at its
        // ends. Where the direction is zero or points at the eye, the side stays zero and the
        // ribbon narrows to nothing there.
        const glm::vec3 ahead = points[std::min(i + 1, count - 1)] - points[i > 0 ? i - 1 : 0];
        const glm::vec3 side = glm::cross(ahead, eye - points[i]);
        const float length = glm::length(side);
        sides[i] = length > 1e-6f ? side / length : glm::vec3(0.0f);
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        // t counts points, not distance. Widths 0.2 and 0.4 give a half-width of 0.15 at t = 0.5.
        const float t0 = float(i) / float(count - 1);
        const float t1 = float(i + 1) / float(count - 1);
        const float w0 = (line.startWidth + (line.endWidth - line.startWidth) * t0) * 0.5f;
        const float w1 = (line.startWidth + (line.endWidth - line.startWidth) * t1) * 0.5f;
        const Color c0 = Color::Lerp(line.startColor, line.endColor, t0);
        const Color c1 = Color::Lerp(line.startColor, line.endColor, t1);
        Quad(out, {points[i] - sides[i] * w0, {t0, 0}, c0}, {points[i + 1] - sides[i + 1] * w1, {t1, 0}, c1},
             {points[i + 1] + sides[i + 1] * w1, {t1, 1}, c1}, {points[i] + sides[i] * w0, {t0, 1}, c0});
    }
}

void EffectGeometry::AppendSegments(const std::vector<DebugLine>& segments, float width, const glm::vec3& eye,
                                    std::vector<EffectVertex>& out) {
    const float half = width * 0.5f;
    for (const DebugLine& segment : segments) {
        // One side vector, taken at `from`, serves both ends and keeps the width constant. A
        // segment with no length or seen end-on has none and is skipped.
        const glm::vec3 side = glm::cross(segment.to - segment.from, eye - segment.from);
        const float length = glm::length(side);
        if (length < 1e-6f) {
            continue;
        }
        const glm::vec3 offset = side / length * half;
        Quad(out, {segment.from - offset, {0, 0}, segment.color},
             {segment.to - offset, {1, 0}, segment.color}, {segment.to + offset, {1, 1}, segment.color},
             {segment.from + offset, {0, 1}, segment.color});
    }
}

void EffectGeometry::AppendParticles(const ParticleSystem& system, const glm::vec3& right,
                                     const glm::vec3& up, std::vector<EffectVertex>& out) {
    // Only the centre goes through the matrix, so the object's scale does not resize the quads.
    const glm::mat4 toWorld = system.worldSpace ? glm::mat4(1.0f) : system.transform().localToWorldMatrix();
    for (const auto& particle : system.particles()) {
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
        const float half = system.SizeOf(particle) * 0.5f;
        const Color color = system.ColorOf(particle);
        const glm::vec3 r = right * half;
        const glm::vec3 u = up * half;
        Quad(out, {centre - r - u, {0, 0}, color}, {centre + r - u, {1, 0}, color},
             {centre + r + u, {1, 1}, color}, {centre - r + u, {0, 1}, color});
    }
}

}  // namespace Engine
