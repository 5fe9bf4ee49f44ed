#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/InstanceData.h"

namespace Engine {

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture;

// Visible renderers grouped into instanced draws: one group per mesh, shader, texture set and
// shadow receiving, so objects that differ only in colour or animation timing share a draw call.
// Each renderer keeps its group key and world-space figures, refreshed only when its filter, mesh,
// material or transform changes; the buffers are reused from pass to pass.
class DrawQueue {
public:
    struct Group {
        std::shared_ptr<const Mesh> mesh;
        const Material* material = nullptr;  // the first member's; supplies shader, textures, vectors
        bool transparent = false;
        bool receivesShadows = true;
        size_t firstInstance = 0;
        size_t instanceCount = 0;
        float sortDepth = 0.0f;  // clip depth of a transparent run; they draw far to near
        float reach = 0.0f;      // the largest bounding radius of an opaque group's members
    };
    enum class Pass { Camera, Shadow };

    // What a renderer last resolved (kept on the renderer).
    struct RendererCache {
        const MeshFilter* filter = nullptr;
        uint32_t componentRevision = ~0u;
        const Mesh* mesh = nullptr;
        const Mesh* lowDetailMesh = nullptr;
        const Mesh* shadowMesh = nullptr;
        uint64_t meshRevision = 0;
        const Material* material = nullptr;
        uint32_t materialRevision = ~0u;
        const Texture* mainTexture = nullptr;
        const Texture* positionTexture = nullptr;
        const Texture* normalTexture = nullptr;
        bool transparent = false;
        bool receivesShadows = true;
        // The baked clip: its start time and the length of one pass (negative: the clock stands at the
        // phase in clipStart), its rows of the pose texture (0: all), and whether a one-shot holds its end.
        float clipStart = 0.0f, clipLength = 0.0f;
        int clipFirstRow = 0, clipRows = 0, textureRows = 0;
        bool clipHolds = false;
        uint32_t keyEpoch = ~0u;
        int key = -1;  // -1: nothing to draw
        // The key of each stand-in down the chain, then of the shadow caster (-1: it casts nothing).
        static constexpr int maxLevels = 4;
        int levelKeys[maxLevels] = {};
        int levels = 0, shadowKey = -1;
        uint32_t worldRevision = ~0u;
        glm::mat4 model{1.0f};
        glm::mat3 normal{1.0f};
        glm::vec3 centre{0.0f};
        float radius = 0.0f, scale = 1.0f;
    };

    // Collects the renderers inside the six planes of `viewProjection`; the shadow pass takes only
    // opaque shadow casters. A length L at clip depth w spans L * pixelsPerUnit / w pixels (w is 1
    // for the light's orthographic view); meshes draw the coarsest stand-in that strays by less than
    // a pixel (three for vertex-animated figures), and the shadow pass draws their shadow casters.
    // Transparent renderers draw one by one far to near in view depth, runs of neighbours with one key
    // sharing a draw.
    void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection, Pass pass,
               float pixelsPerUnit);

    const std::vector<Group>& groups() const { return groupList; }
    std::span<const InstanceData> instances() const { return {instanceList.data(), instanceCount}; }

private:
    struct Visible {
        const MeshRenderer* renderer;
        const std::shared_ptr<const Mesh>* mesh;
        int key;
        float depth;
        size_t order;
    };

    std::vector<Group> groupList;
    std::vector<InstanceData> instanceList;  // grows only; the first instanceCount are this pass's
    size_t instanceCount = 0;
    std::vector<Visible> visible;
    std::vector<Visible> transparentVisible;
    std::vector<int> groupOfKey;  // per key this pass, valid where keyPass matches
    std::vector<uint32_t> keyPass;
    std::vector<size_t> cursor;
    std::vector<int> groupKeys, order, rank;  // per opaque group: its key, the sort, its place
    std::vector<Group> sorted;
    uint32_t passStamp = 0;
};

}  // namespace Engine
