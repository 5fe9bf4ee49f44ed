#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

using Key = std::tuple<const Mesh*, std::string, const Texture*, const Texture*, const Texture*, bool>;

struct Planes {
    glm::vec4 plane[6];
    explicit Planes(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        plane[0] = t[3] + t[0];
        plane[1] = t[3] - t[0];
        plane[2] = t[3] + t[1];
        plane[3] = t[3] - t[1];
        plane[4] = t[3] + t[2];
        plane[5] = t[3] - t[2];
        for (auto& p : plane) {
            p /= glm::length(glm::vec3(p));
        }
    }
    bool Sees(const glm::vec3& centre, float radius) const {
        for (const auto& p : plane) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

void DrawQueue::Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection, Pass pass,
                      float pixelsPerUnit, const glm::vec3& eye) {
    groupList.clear();
    instanceList.clear();
    const Planes frustum(viewProjection);
    std::map<Key, size_t> groupOf;
    std::vector<std::vector<InstanceData>> members;
    for (MeshRenderer* renderer : renderers) {
        const Material* material = renderer->material.get();
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!material || !filter || !filter->mesh || filter->mesh->indices.empty()) {
            continue;
        }
        if (pass == Pass::Shadow && (!renderer->castShadows || material->transparent)) {
            continue;
        }
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        const Bounds box = filter->mesh->bounds();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(box.center(), 1.0f));
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        if (!frustum.Sees(centre, glm::length(box.extents()) * scale)) {
            continue;
        }
        std::shared_ptr<const Mesh> mesh = filter->mesh;
        if (mesh->lowDetail) {
            const float w = (viewProjection * glm::vec4(centre, 1.0f)).w;
            if (w > 0.0f && mesh->lowDetailError * scale * pixelsPerUnit < w) {
                mesh = mesh->lowDetail;
            }
        }
        const Key key{mesh.get(),
                      material->shader,
                      material->mainTexture.get(),
                      material->GetTexture("_PosTex").get(),
                      material->GetTexture("_NormTex").get(),
                      material->transparent};
        auto [found, added] = groupOf.try_emplace(key, groupList.size());
        if (added) {
            Group group;
            group.mesh = mesh;
            group.material = material;
            group.transparent = material->transparent;
            groupList.push_back(group);
            members.emplace_back();
        }
        InstanceData data;
        data.model = model;
        data.normal = glm::inverseTranspose(glm::mat3(model));
        data.color = {material->color.r, material->color.g, material->color.b, material->color.a};
        data.params = {material->GetFloat("_DT"), material->GetFloat("_Length"),
                       renderer->receiveShadows ? 1.0f : 0.0f, 0.0f};
        members[found->second].push_back(data);
        if (material->transparent) {
            groupList[found->second].sortDepth =
                std::max(groupList[found->second].sortDepth, glm::length(centre - eye));
        }
    }
    // Opaque first, then transparent far to near.
    std::vector<size_t> order(groupList.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Group& ga = groupList[a];
        const Group& gb = groupList[b];
        if (ga.transparent != gb.transparent) {
            return !ga.transparent;
        }
        return ga.transparent && ga.sortDepth > gb.sortDepth;
    });
    std::vector<Group> sorted;
    sorted.reserve(order.size());
    for (size_t index : order) {
        Group group = groupList[index];
        group.firstInstance = instanceList.size();
        group.instanceCount = members[index].size();
        instanceList.insert(instanceList.end(), members[index].begin(), members[index].end());
        sorted.push_back(group);
    }
    groupList = std::move(sorted);
}

}  // namespace Engine
