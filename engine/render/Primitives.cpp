/*
 * Builds the meshes of the built-in shapes and hands them out by kind. The sphere, capsule,
 * cylinder and cone come from profiles: SphereRings or a literal list gives rings, Lathe sweeps
 * them about Y, and Cap closes flat ends, while the box, torus and plane place their own vertices.
 * BuildAt picks the recipe at a given detail. Get builds each kind once, with coarser versions
 * chained behind the round ones, and keeps it for later calls.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

constexpr float kTau = glm::two_pi<float>();

// Low-poly on purpose: the battle draws a thousand of these, and a software rasteriser pays per
// triangle. The coarse set stands in where a shape covers few pixels and in the shadow map.
struct Detail {
    int segments;      // around the Y axis
    // At least 2, as the capsule gives half of them to each end; the 3 of kCoarsest becomes 1 per
    // end.
    int sphereSteps;   // pole to pole
    int tubeSegments;  // around the torus tube
};
constexpr Detail kFine{12, 6, 8};
constexpr Detail kCoarse{8, 4, 6};
constexpr Detail kCoarsest{6, 3, 4};

// The largest gap between an outline of `segments` sides and the true curve of a radius-0.5 shape.
float OutlineError(const Detail& detail) {
    // Midway between two corners the side lies at radius x cos(pi / segments): a gap of about
    // 0.038 for 8 segments and 0.067 for 6.
    return 0.5f * (1.0f - std::cos(glm::pi<float>() / float(detail.segments)));
}

// Corners go counter-clockwise seen from the front; the split runs from a to c.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

uint32_t AddVertex(Mesh& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// A surface of revolution about Y from a profile of (radius, height, normal in the XY plane) rings.
struct Ring {
    float radius, y;
    glm::vec2 normal;
};
// Rings must run from bottom to top, or the faces turn inwards, and there must be at least two, as
// v divides by their count less one. The mesh may already hold vertices, since indices start at
// `first`.
void Lathe(Mesh& mesh, const std::vector<Ring>& rings, int segments) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (size_t r = 0; r < rings.size(); ++r) {
        // The first column is repeated at the end so u can reach 1 at the seam rather than run
        // back to 0. A fine sphere has 7 rings of 13 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float angle = kTau * s / segments;
            const glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
            const Ring& ring = rings[r];
            AddVertex(mesh, around * ring.radius + glm::vec3(0, ring.y, 0),
                      glm::normalize(around * ring.normal.x + glm::vec3(0, ring.normal.y, 0)),
                      {float(s) / segments, float(r) / float(rings.size() - 1)});
        }
    }
    const uint32_t stride = segments + 1;
    for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (uint32_t s = 0; s < uint32_t(segments); ++s) {
            const uint32_t a = first + r * stride + s;
            const uint32_t b = first + (r + 1) * stride + s;
            // A band touching a pole is a fan: its quads would have a zero-length edge.
            if (rings[r].radius == 0.0f) {
                mesh.indices.insert(mesh.indices.end(), {a, b + 1, b});
            } else if (rings[r + 1].radius == 0.0f) {
                mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1});
            } else {
                AddQuad(mesh, a, a + 1, b + 1, b);
            }
        }
    }
}

// A flat disc at height y facing up or down.
void Cap(Mesh& mesh, float radius, float y, bool up, int segments) {
    const glm::vec3 normal(0, up ? 1.0f : -1.0f, 0);
    // The cap gets its own vertices, apart from the wall's, so the flat normal keeps the edge
    // sharp.
    const uint32_t centre = AddVertex(mesh, {0, y, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float angle = kTau * s / segments;
        AddVertex(mesh, {std::sin(angle) * radius, y, std::cos(angle) * radius}, normal,
                  {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
    }
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
        const uint32_t a = centre + 1 + s;
        if (up) {
            mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
        }
    }
}

// Rings of a sphere part between two latitudes (radians from -pi/2 to pi/2), shifted up by `lift`.
void SphereRings(std::vector<Ring>& rings, float radius, float from, float to, int steps, float lift) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = from + (to - from) * i / steps;
        const glm::vec2 normal(std::cos(latitude), std::sin(latitude));
        // Lathe tests for a radius of exactly zero, and the cosine of a rounded half pi is not
        // quite that, so poles are set by hand.
        const bool pole =
            i == 0 ? from <= -glm::half_pi<float>() : (i == steps && to >= glm::half_pi<float>());
        rings.push_back({pole ? 0.0f : radius * normal.x, radius * normal.y + lift, normal});
    }
}

void BuildBox(Mesh& mesh) {
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            glm::vec3 n(0.0f);
            n[axis] = float(sign);
            glm::vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            // u x v points along the positive axis (Y x Z = X); the swap turns it round so faces
            // on the negative side also face outwards.
            if (sign < 0) {
                std::swap(u, v);
            }
            const glm::vec3 c = n * 0.5f;
            const uint32_t a = AddVertex(mesh, c - u * 0.5f - v * 0.5f, n, {0, 0});
            AddVertex(mesh, c + u * 0.5f - v * 0.5f, n, {1, 0});
            AddVertex(mesh, c + u * 0.5f + v * 0.5f, n, {1, 1});
            AddVertex(mesh, c - u * 0.5f + v * 0.5f, n, {0, 1});
            AddQuad(mesh, a, a + 1, a + 2, a + 3);
        }
    }
}

void BuildTorus(Mesh& mesh, const Detail& detail) {
    // The tube's centre runs at 0.35, so the outer edge reaches 0.35 + 0.15 = 0.5.
    constexpr float tube = 0.15f, major = 0.5f - tube;
    const int segments = detail.segments, tubeSegments = detail.tubeSegments;
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * i / segments;
        const glm::vec3 around(std::sin(a), 0.0f, std::cos(a));
        for (int j = 0; j <= tubeSegments; ++j) {
            const float b = kTau * j / tubeSegments;
            const glm::vec3 normal = around * std::cos(b) + glm::vec3(0, std::sin(b), 0);
            AddVertex(mesh, around * major + normal * tube, normal,
                      {float(i) / segments, float(j) / tubeSegments});
        }
    }
    const uint32_t stride = tubeSegments + 1;
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
        for (uint32_t j = 0; j < uint32_t(tubeSegments); ++j) {
            // Counts from zero, so the torus must go into an empty mesh.
            const uint32_t a = i * stride + j;
            AddQuad(mesh, a, a + stride, a + stride + 1, a + 1);
        }
    }
}

std::shared_ptr<Mesh> BuildAt(PrimitiveKind kind, const Detail& detail) {
    auto mesh = std::make_shared<Mesh>();
    const int segments = detail.segments, steps = detail.sphereSteps;
    constexpr float half = glm::half_pi<float>();
    std::vector<Ring> rings;
    switch (kind) {
        case PrimitiveKind::Box:
            BuildBox(*mesh);
            break;
        case PrimitiveKind::Sphere:
            SphereRings(rings, 0.5f, -half, half, steps, 0.0f);
            Lathe(*mesh, rings, segments);
            break;
        case PrimitiveKind::Capsule:
            // Two half spheres, moved down and up by 0.5. Both have a ring at their equator, and
            // Lathe joins those two into the straight wall from y -0.5 to 0.5.
            SphereRings(rings, 0.5f, -half, 0.0f, steps / 2, -0.5f);
            SphereRings(rings, 0.5f, 0.0f, half, steps / 2, 0.5f);
            Lathe(*mesh, rings, segments);
            break;
        case PrimitiveKind::Cylinder:
            Lathe(*mesh, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, segments);
            Cap(*mesh, 0.5f, 1.0f, true, segments);
            Cap(*mesh, 0.5f, -1.0f, false, segments);
            break;
        case PrimitiveKind::Cone: {
            // The slant normal leans up by the cone's half-angle.
            const glm::vec2 slant = glm::normalize(glm::vec2(1.0f, 0.5f));
            Lathe(*mesh, {{0.5f, -0.5f, slant}, {0.0f, 0.5f, slant}}, segments);
            Cap(*mesh, 0.5f, -0.5f, false, segments);
            break;
        }
        case PrimitiveKind::Torus:
            BuildTorus(*mesh, detail);
            break;
        case PrimitiveKind::Plane: {
            const glm::vec3 up(0, 1, 0);
            const uint32_t a = AddVertex(*mesh, {-0.5f, 0, -0.5f}, up, {0, 0});
            AddVertex(*mesh, {-0.5f, 0, 0.5f}, up, {0, 1});
            AddVertex(*mesh, {0.5f, 0, 0.5f}, up, {1, 1});
            AddVertex(*mesh, {0.5f, 0, -0.5f}, up, {1, 0});
            AddQuad(*mesh, a, a + 1, a + 2, a + 3);
            break;
        }
    }
    // Done last, when the vertex count is final.
    mesh->colors.assign(mesh->positions.size(), Color::white());
    return mesh;
}

}  // namespace

// A fresh mesh on each call, at full detail and with no coarser versions attached.
std::shared_ptr<Mesh> Primitives::Build(PrimitiveKind kind) {
    return BuildAt(kind, kFine);
}

std::shared_ptr<const Mesh> Primitives::Get(PrimitiveKind kind) {
    // Indexed by the enum's number, so the size must grow with PrimitiveKind.
    static std::array<std::shared_ptr<const Mesh>, 7> cache;
    auto& slot = cache[static_cast<size_t>(kind)];
    if (!slot) {
        auto mesh = Build(kind);
        // Box and plane ignore the detail, so coarser copies would be identical.
        if (kind != PrimitiveKind::Box && kind != PrimitiveKind::Plane) {
            auto coarse = BuildAt(kind, kCoarse);
            coarse->lowDetail = BuildAt(kind, kCoarsest);
            // Each error sits on the finer mesh and tells how far its lowDetail strays: 12
            // segments lead to 8 with 0.038, and 8 to 6 with 0.067.
            coarse->lowDetailError = OutlineError(kCoarsest);
            mesh->lowDetail = std::move(coarse);
            mesh->lowDetailError = OutlineError(kCoarse);
        }
        slot = std::move(mesh);
    }
    return slot;
}

namespace {
// Order must follow PrimitiveKind, as Parse and Name turn index into kind and back.
constexpr std::array<const char*, 7> kNames = {"Box",  "Sphere", "Capsule", "Cylinder",
                                               "Cone", "Torus",  "Plane"};
}

std::optional<PrimitiveKind> Primitives::Parse(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<PrimitiveKind>(i);
        }
    }
    // A second accepted spelling; Name still gives Box.
    if (name == "Cube") {
        return PrimitiveKind::Box;
    }
    return std::nullopt;
}

const char* Primitives::Name(PrimitiveKind kind) {
    return kNames[static_cast<size_t>(kind)];
}

}  // namespace Engine
