#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/InstanceData.h"

namespace Engine {

class Material;
class Mesh;
class MeshRenderer;
class Texture;

// Visible renderers grouped into instanced draws: one group per mesh, shader and texture set, so
// objects that differ only in colour or animation timing share a draw call.
class DrawQueue {
public:
    struct Group {
        std::shared_ptr<const Mesh> mesh;
        const Material* material = nullptr;  // the first member's; supplies shader, textures, vectors
        bool transparent = false;
        size_t firstInstance = 0;
        size_t instanceCount = 0;
        float sortDepth = 0.0f;  // transparent groups draw far to near
    };
    enum class Pass { Camera, Shadow };

    // Collects the renderers inside the six planes of `viewProjection`; the shadow pass takes only
    // opaque shadow casters. A length L at clip depth w spans L * pixelsPerUnit / w pixels (w is 1
    // for the light's orthographic view); meshes whose low-detail variant strays by less than a
    // pixel draw that variant.
    void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection, Pass pass,
               float pixelsPerUnit, const glm::vec3& eye = glm::vec3(0.0f));

    const std::vector<Group>& groups() const { return groupList; }
    const std::vector<InstanceData>& instances() const { return instanceList; }

private:
    std::vector<Group> groupList;
    std::vector<InstanceData> instanceList;
};

}  // namespace Engine
