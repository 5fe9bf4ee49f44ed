#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class Mesh;
class MeshFilter;

// A soft round shadow on the ground under its object, for crowds too many to cast shadows from
// their meshes: a software rasteriser pays for every triangle drawn into the shadow map, and a
// blob costs two. Every enabled blob is drawn in one call after the opaque scene, as dark as the
// sun's shadows and only where the ground lies in sunlight, so a cast shadow is never darkened twice.
class BlobShadow : public Component {
public:
    struct Footprint {
        glm::vec3 centre{0.0f};  // on the ground
        float radius = 0.0f;     // world units
    };

    // World units at a scale of 1, widened by the object's scale; 0 fits the blob to the footprint
    // of the object's mesh (the pose its triangles hold, not the bounds of every clip).
    float radius = 0.0f;
    // Height of the ground above the object's position.
    float lift = 0.02f;
    // How dark next to a cast shadow, from 0 to 1.
    float strength = 1.0f;

    Footprint footprint();

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<BlobShadow*>& enabledShadows();

private:
    int enabledSlot = -1;
    const MeshFilter* filter = nullptr;
    const Mesh* fittedMesh = nullptr;
    glm::vec2 fittedCentre{0.0f};  // of the mesh's footprint, in its own x, z
    float fittedRadius = 0.0f;
};

}  // namespace Engine
