#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// Axis-aligned box in the mesh's own space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
};

// Triangle mesh built at run time. Arrays other than positions may be empty (normals then come
// from RecalculateNormals, UVs default to zero and colours to white). The renderer uploads it on
// first use and again after MarkDirty.
class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;  // three per triangle

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 transform{1.0f};
    };
    // One mesh holding every part placed by its transform (normals turned with it).
    static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts);

    // Smooth normals from the triangles, weighted by their area.
    void RecalculateNormals();
    // Cached until the next MarkDirty.
    Bounds bounds() const;
    size_t triangleCount() const { return indices.size() / 3; }
    // Fills absent normals, UVs and colours so every array has one entry per position.
    void CompleteAttributes();

    void MarkDirty() { ++revision; }

    // A coarser stand-in the renderer draws where this mesh covers few pixels, and may have a
    // coarser one of its own; `lowDetailError` is how far the stand-in's surface strays from the
    // mesh at the head of that chain, in mesh units.
    std::shared_ptr<const Mesh> lowDetail;
    float lowDetailError = 0.0f;
    // What the shadow map draws in its place (with no triangles: it casts nothing); without one it
    // draws the coarsest stand-in.
    std::shared_ptr<const Mesh> shadowCaster;

    // Renderer bookkeeping.
    mutable uint32_t gpuHandle = 0;
    mutable uint64_t gpuRevision = 0;
    uint64_t revision = 1;

private:
    mutable Bounds cachedBounds;
    mutable uint64_t boundsRevision = 0;
};

}  // namespace Engine
