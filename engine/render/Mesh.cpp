/*
 * Joins meshes into one and derives what a mesh lacks: normals, default UVs and colours, and
 * bounds. Combine completes a copy of each part before appending it, so the joined arrays stay the
 * same length. Bounds are cached against the revision, which MarkDirty raises.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts) {
    auto combined = std::make_shared<Mesh>();
    for (const Part& part : parts) {
        // Parts without a mesh are skipped; with none left the result is an empty mesh.
        if (!part.mesh) {
            continue;
        }
        Mesh source = *part.mesh;
        source.CompleteAttributes();
        // Indices shift by the vertices already there: after a part of 4 vertices, the next part's
        // index 0 becomes 4.
        const auto base = static_cast<uint32_t>(combined->positions.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(part.transform));
        for (size_t i = 0; i < source.positions.size(); ++i) {
            combined->positions.push_back(glm::vec3(part.transform * glm::vec4(source.positions[i], 1.0f)));
            combined->normals.push_back(glm::normalize(normalMatrix * source.normals[i]));
        }
        combined->uvs.insert(combined->uvs.end(), source.uvs.begin(), source.uvs.end());
        combined->colors.insert(combined->colors.end(), source.colors.begin(), source.colors.end());
        // A mirroring transform flips the winding; keep the faces pointing out.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            combined->indices.push_back(base + source.indices[i]);
            combined->indices.push_back(base + source.indices[mirrored ? i + 2 : i + 1]);
            combined->indices.push_back(base + source.indices[mirrored ? i + 1 : i + 2]);
        }
    }
    return combined;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3& a = positions[indices[i]];
        const glm::vec3& b = positions[indices[i + 1]];
        const glm::vec3& c = positions[indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, which gives the weighting.
        const glm::vec3 face = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) {
            normals[indices[i + k]] += face;
        }
    }
    for (auto& normal : normals) {
        const float length = glm::length(normal);
        // A vertex in no triangle, or only in flat ones, has a zero sum and points up instead of
        // dividing by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0, 1, 0);
    }
    MarkDirty();
}

Bounds Mesh::bounds() const {
    // The revision starts at 1 and the cached one at 0, so the first call computes.
    if (boundsRevision == revision) {
        return cachedBounds;
    }
    Bounds box;
    if (!positions.empty()) {
        // Starting from a real point keeps the origin out of the box; an empty mesh keeps the zero
        // box.
        box = {positions[0], positions[0]};
    }
    for (const auto& p : positions) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    cachedBounds = box;
    boundsRevision = revision;
    return box;
}

void Mesh::CompleteAttributes() {
    if (normals.size() != positions.size()) {
        RecalculateNormals();
    }
    uvs.resize(positions.size(), glm::vec2(0.0f));
    colors.resize(positions.size(), Color::white());
}

}  // namespace Engine
