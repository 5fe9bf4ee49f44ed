/*
 * Works out where a blob lies and how wide it is, and keeps the list of enabled blobs that the
 * renderer walks. The fit to the mesh's triangles is cached in the mesh's own space and redone
 * when another mesh turns up, while the object's transform is applied on every call, so a moving
 * object costs no new fit.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <limits>

#include "engine/render/ComponentList.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
ComponentList<BlobShadow>& Enabled() {
    static ComponentList<BlobShadow> list;
    return list;
}
}  // namespace

BlobShadow::Footprint BlobShadow::footprint() {
    if (!filter) {
        filter = GetComponent<MeshFilter>();
    }
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    // A radius set by hand skips the fit. Otherwise x from -1 to 3 and z from 0 to 2 give centre
    // (1, 1) and radius 2, half the longer side.
    if (radius <= 0.0f && mesh != fittedMesh) {
        fittedMesh = mesh;
        glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        if (mesh) {
            for (const uint32_t index : mesh->indices) {
                const glm::vec3& p = mesh->positions[index];
                low = glm::min(low, glm::vec2(p.x, p.z));
                high = glm::max(high, glm::vec2(p.x, p.z));
            }
        }
        // With no indices read, low stays above high, and the radius of 0 makes the renderer skip
        // the blob.
        const bool empty = low.x > high.x;
        fittedCentre = empty ? glm::vec2(0.0f) : (low + high) * 0.5f;
        fittedRadius = empty ? 0.0f : std::max(high.x - low.x, high.y - low.y) * 0.5f;
    }
    const glm::mat4& model = transform().localToWorldMatrix();
    const glm::vec2 local = radius > 0.0f ? glm::vec2(0.0f) : fittedCentre;
    Footprint print;
    print.centre = glm::vec3(model * glm::vec4(local.x, 0.0f, local.y, 1.0f));
    print.centre.y = glm::vec3(model[3]).y + lift;
    // The larger of the two horizontal axes, so the disc stays round under uneven scale.
    const float scale = std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    print.radius = (radius > 0.0f ? radius : fittedRadius) * scale;
    return print;
}

void BlobShadow::OnEnable() {
    Enabled().Add(this, enabledSlot);
}

void BlobShadow::OnDisable() {
    Enabled().Remove(enabledSlot);
}

const std::vector<BlobShadow*>& BlobShadow::enabledShadows() {
    return Enabled().all();
}

}  // namespace Engine
