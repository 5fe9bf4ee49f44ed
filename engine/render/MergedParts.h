#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;

// Draws the still parts under its object as one mesh, their colours in its vertex colours: each
// part a plain opaque "Standard" renderer whose object, and every object between it and this one,
// holds nothing but a MeshFilter and a MeshRenderer (anything else may move or hide on its own, so
// its subtree keeps drawing itself, as does a subtree with a MergedParts of its own). The parts'
// renderers are switched off and a child "Merged" draws them all, so moving this object moves them;
// moving one part on its own no longer shows. Subtrees of the same shapes, placings and colours
// share one mesh, so all their owners draw in one instanced call. The mesh has the stand-ins of
// its parts merged level by level, and a shadow caster of the parts that cast.
class MergedParts : public Component {
public:
    void Awake() override;

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 transform{1.0f};  // into this object's space
        Color color;
        bool castsShadow = true;
    };
    // The merged mesh of `parts`, shared with every earlier call on equal parts.
    static std::shared_ptr<const Mesh> MeshOf(const std::vector<Part>& parts);

    // The renderers it switched off (empty until Awake, or when fewer than two parts qualified).
    const std::vector<MeshRenderer*>& mergedRenderers() const { return merged; }

private:
    std::vector<MeshRenderer*> merged;
};

}  // namespace Engine
