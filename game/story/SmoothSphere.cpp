/*
 * Builds a sphere from latitude rings and puts it on the mesh filter beside it when the component
 * wakes. Bind reads the division count, Awake passes it to Mesh, and Mesh generates the geometry
 * once per count and keeps it in a static cache, so equal counts share one mesh.
 */
#include "game/story/SmoothSphere.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"

namespace Project {

void SmoothSphere::Bind(SmoothSphere& self, Engine::FieldReader& fields) {
    fields.Read("segments", self.segments);
}

void SmoothSphere::Awake() {
    if (auto* filter = gameObject().GetComponent<Engine::MeshFilter>()) {
        filter->mesh = Mesh(segments);
    }
}

std::shared_ptr<const Engine::Mesh> SmoothSphere::Mesh(int segments) {
    // Clamping comes before the lookup, so requests for 4 and 8 share one cache entry and rings is
    // at least 4.
    segments = std::clamp(segments, 8, 256);
    static std::map<int, std::shared_ptr<const Engine::Mesh>> cache;
    auto& slot = cache[segments];
    if (slot) {
        return slot;
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    const int rings = segments / 2;
    constexpr float kPi = 3.14159265f;
    // Rings from the south pole up, each going round as the built-in shapes do, so faces wind alike.
    for (int r = 0; r <= rings; ++r) {
        const float latitude = -kPi / 2 + kPi * float(r) / float(rings);
        // The seam is stored twice, at u 0 and u 1, so the texture does not run backwards across
        // the last face: 8 segments give 9 vertices a ring.
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2 * kPi * float(s) / float(segments);
            const glm::vec3 normal(std::cos(latitude) * std::sin(angle), std::sin(latitude),
                                   std::cos(latitude) * std::cos(angle));
            mesh->positions.push_back(normal * 0.5f);
            mesh->normals.push_back(normal);
            mesh->uvs.push_back({float(s) / float(segments), float(r) / float(rings)});
        }
    }
    const uint32_t stride = uint32_t(segments) + 1;
    for (uint32_t r = 0; r < uint32_t(rings); ++r) {
        for (uint32_t s = 0; s < uint32_t(segments); ++s) {
            const uint32_t a = r * stride + s, b = (r + 1) * stride + s;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    mesh->colors.assign(mesh->positions.size(), Engine::Color::white());
    slot = mesh;
    return slot;
}

}  // namespace Project
