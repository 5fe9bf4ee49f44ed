/*
 * Turns a list of renderers into instanced draw groups and one packed array of instance data.
 * Build refreshes each renderer's cache, drops what the pass or the frustum rules out and picks a
 * level of detail. Opaque survivors are then gathered by key number, while transparent ones are
 * sorted by depth and only merged with their neighbours. Group sizes give each group its range in
 * the instance array, and a last walk fills those ranges. Key numbers come from one table shared
 * by all queues, because the caches that hold them live on the renderers.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// How far, in pixels, the stand-in of a vertex-animated figure may stray from it where it is drawn.
constexpr float kMovingTolerancePixels = 3.0f;

// What instances must have in common to share a draw call. Colour and clip timing are left out
// because each instance carries its own. Anything new that differs between draw calls has to be
// added here and to the checks in Refresh that renumber a renderer.
struct KeyFields {
    const Mesh* mesh;
    std::string shader;
    const Texture* mainTexture;
    const Texture* positionTexture;
    const Texture* normalTexture;
    bool transparent;
    bool receivesShadows;
    auto operator<=>(const KeyFields&) const = default;
};

// Every distinct group key seen, numbered. Renderers keep their numbers; the table starts afresh
// (a new epoch) between passes once it has grown large, and renderers then number themselves again.
struct KeyTable {
    std::map<KeyFields, int> numbers;
    // Key number n is described by fields[n]. The pointers lead into the map's nodes, which do not
    // move when others are inserted, so they hold until the map is cleared.
    std::vector<const KeyFields*> fields;
    uint32_t epoch = 0;

    int Number(KeyFields key) {
        // The next free number is the count so far, and it is used only if the key is new.
        auto [found, added] = numbers.try_emplace(std::move(key), static_cast<int>(fields.size()));
        if (added) {
            fields.push_back(&found->first);
        }
        return found->second;
    }
    // Must not run in the middle of a pass: numbers already handed to visible items would then
    // point at other keys or at none.
    void StartPass() {
        if (fields.size() > 4096) {
            numbers.clear();
            fields.clear();
            ++epoch;
        }
    }
};

KeyTable& Keys() {
    static KeyTable table;
    return table;
}

// The six faces of the view volume, facing inwards. After the transpose t[i] is row i of the
// matrix, so t[3] + t[0] expresses clip.w + clip.x >= 0, the left face.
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
            // With unit normals the dot product in Sees is a distance in world units and can be
            // compared with a radius.
            p /= glm::length(glm::vec3(p));
        }
    }
    // A sphere is rejected only when it lies wholly behind one face: 3 units outside with radius 2
    // goes, with radius 4 stays. Near a corner it may pass without being in view, which costs a
    // draw but loses nothing.
    bool Sees(const glm::vec3& centre, float radius) const {
        for (const auto& p : plane) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

// Brings the renderer's cached filter, key and world figures up to date; false when it has
// nothing to draw.
bool Refresh(const MeshRenderer& renderer, DrawQueue::RendererCache& cache) {
    const GameObject& object = renderer.gameObject();
    // The filter is looked up again only when the object's set of components changes.
    if (cache.componentRevision != object.componentRevision()) {
        cache.filter = renderer.GetComponent<MeshFilter>();
        cache.componentRevision = object.componentRevision();
    }
    const Material* material = renderer.material.get();
    if (!material || !cache.filter || !cache.filter->mesh || cache.filter->mesh->indices.empty()) {
        return false;
    }
    const Mesh* mesh = cache.filter->mesh.get();
    // Reading properties by name is slow, so the figures are copied out once per material
    // revision.
    if (material != cache.material || material->revision() != cache.materialRevision) {
        cache.material = material;
        cache.materialRevision = material->revision();
        cache.clipStart = material->GetFloat("_DT");
        cache.clipLength = material->GetFloat("_Length");
        cache.clipRows = std::max(0, static_cast<int>(material->GetFloat("_Rows")));
        cache.clipFirstRow =
            cache.clipRows > 0 ? std::max(0, static_cast<int>(material->GetFloat("_FirstRow"))) : 0;
        cache.clipHolds = material->GetFloat("_Hold") > 0.5f;
        const Texture* positions = material->GetTexture("_PosTex").get();
        cache.textureRows = positions ? positions->height() : 0;
        const Texture* normals = material->GetTexture("_NormTex").get();
        if (positions != cache.positionTexture || normals != cache.normalTexture) {
            cache.positionTexture = positions;
            cache.normalTexture = normals;
            // The test below does not look at these two textures, so the key is voided to force a
            // new number.
            cache.key = -1;
        }
    }
    KeyTable& keys = Keys();
    // Worked out before cache.mesh is overwritten, since the world figures further down need the
    // answer too.
    const bool shapeChanged = mesh != cache.mesh || mesh->revision != cache.meshRevision;
    // The order matters: a missing key or an old epoch ends the test before the key is used as an
    // index into the table.
    if (cache.key < 0 || cache.keyEpoch != keys.epoch || shapeChanged ||
        mesh->lowDetail.get() != cache.lowDetailMesh || mesh->shadowCaster.get() != cache.shadowMesh ||
        material->mainTexture.get() != cache.mainTexture || material->transparent != cache.transparent ||
        renderer.receiveShadows != cache.receivesShadows ||
        keys.fields[cache.key]->shader != material->shader) {
        cache.mesh = mesh;
        cache.lowDetailMesh = mesh->lowDetail.get();
        cache.shadowMesh = mesh->shadowCaster.get();
        cache.mainTexture = material->mainTexture.get();
        cache.transparent = material->transparent;
        cache.receivesShadows = renderer.receiveShadows;
        cache.keyEpoch = keys.epoch;
        KeyFields key{mesh,
                      material->shader,
                      cache.mainTexture,
                      cache.positionTexture,
                      cache.normalTexture,
                      cache.transparent,
                      cache.receivesShadows};
        cache.key = keys.Number(key);
        // Each coarser level gets the same key with only the mesh swapped, and levelKeys[0]
        // belongs to the first step down. If there is none, coarsest remains the mesh itself.
        cache.levels = 0;
        const Mesh* coarsest = mesh;
        for (const Mesh* level = mesh->lowDetail.get();
             level && cache.levels < DrawQueue::RendererCache::maxLevels; level = level->lowDetail.get()) {
            key.mesh = coarsest = level;
            cache.levelKeys[cache.levels++] = keys.Number(key);
        }
        // A mesh made for shadows wins over the coarsest level. One without triangles gets -1,
        // which keeps the renderer out of shadow passes.
        const Mesh* caster = cache.shadowMesh ? cache.shadowMesh : coarsest;
        key.mesh = caster;
        cache.shadowKey = caster->indices.empty() ? -1 : keys.Number(std::move(key));
    }
    const Transform& transform = renderer.transform();
    if (shapeChanged || transform.worldRevision() != cache.worldRevision) {
        cache.meshRevision = mesh->revision;
        cache.worldRevision = transform.worldRevision();
        const glm::mat4& model = transform.localToWorldMatrix();
        cache.model = model;
        // The inverse transpose keeps normals at right angles to the surface under uneven scale.
        cache.normal = glm::inverseTranspose(glm::mat3(model));
        const Bounds box = mesh->bounds();
        cache.centre = glm::vec3(model * glm::vec4(box.center(), 1.0f));
        cache.scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
        // Half the box's diagonal times the largest axis scale, so the sphere encloses the box
        // however it is turned: extents (1, 2, 2) at scale 2 give 6.
        cache.radius = glm::length(box.extents()) * cache.scale;
    }
    return true;
}

// The two rows of the baked pose texture an instance shows and how far between them it is, worked
// out once an instance here rather than at every vertex.
glm::vec3 PoseRows(const DrawQueue::RendererCache& cache, float time) {
    if (cache.textureRows < 1) {
        return glm::vec3(0.0f);
    }
    int rows = cache.clipRows, first = cache.clipFirstRow;
    // Without a row count of its own the clip spans the whole texture.
    if (rows < 1) {
        rows = cache.textureRows;
        first = 0;
    }
    float phase = 0.0f;
    // A negative length freezes the pose, with clipStart as the phase itself. A length of 0 stays
    // on the first row.
    if (cache.clipLength < 0.0f) {
        phase = std::clamp(cache.clipStart, 0.0f, 1.0f);
    } else if (cache.clipLength > 0.0f) {
        const float passes = (time - cache.clipStart) / cache.clipLength;
        // Start 1, length 2 and time 6 make 2.5 passes: a looping clip is at phase 0.5, a holding
        // one stays at 1. Taking off the floor also keeps the phase in range before the start,
        // where -0.25 becomes 0.75.
        phase = cache.clipHolds ? std::clamp(passes, 0.0f, 1.0f) : passes - std::floor(passes);
    }
    // First row 20, 11 rows and phase 0.25 give frame 22.5, so rows 22 and 23 are mixed half and
    // half. At phase 1 the mix is 0, so the row after the clip has no weight.
    const float frame = float(first) + phase * float(rows - 1);
    const float row0 = std::min(std::floor(frame), float(cache.textureRows - 1));
    const float row1 = std::min(row0 + 1.0f, float(cache.textureRows - 1));
    return {row0, row1, frame - row0};
}

}  // namespace

void DrawQueue::Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection, Pass pass,
                      float pixelsPerUnit) {
    groupList.clear();
    groupKeys.clear();
    visible.clear();
    transparentVisible.clear();
    KeyTable& keys = Keys();
    keys.StartPass();
    // A new stamp makes every keyPass entry stale at once, with no need to clear the array.
    ++passStamp;
    const Planes frustum(viewProjection);
    const size_t count = renderers.size();
    for (size_t i = 0; i < count; ++i) {
        // Renderers lie scattered over the heap: fetch a few ahead, and their materials and objects.
        if (i + 8 < count) {
            __builtin_prefetch(renderers[i + 8]);
            __builtin_prefetch(&renderers[i + 8]->drawCache);
        }
        if (i + 4 < count) {
            __builtin_prefetch(renderers[i + 4]->material.get());
            __builtin_prefetch(&renderers[i + 4]->gameObject());
            __builtin_prefetch(renderers[i + 4]->drawCache.filter);
        }
        if (i + 2 < count) {
            __builtin_prefetch(&renderers[i + 2]->transform());
        }
        MeshRenderer* renderer = renderers[i];
        RendererCache& cache = renderer->drawCache;
        // Has to come first, as everything below reads the cache it brings up to date.
        if (!Refresh(*renderer, cache)) {
            continue;
        }
        if (pass == Pass::Shadow && (!renderer->castShadows || cache.transparent || cache.shadowKey < 0)) {
            continue;
        }
        if (!frustum.Sees(cache.centre, cache.radius)) {
            continue;
        }
        const glm::vec4 clip = viewProjection * glm::vec4(cache.centre, 1.0f);
        // Points at the owning shared_ptr rather than copying it, so only a new group touches the
        // reference count.
        const std::shared_ptr<const Mesh>* mesh = &cache.filter->mesh;
        int key = cache.key;
        if (pass == Pass::Shadow) {
            key = cache.shadowKey;
            if ((*mesh)->shadowCaster) {
                mesh = &(*mesh)->shadowCaster;
            }
            // Walks as many steps as Refresh did, to reach the very mesh that shadowKey was
            // numbered for. Key and mesh must agree, because a group takes its mesh from its first
            // item.
            for (int level = 0; level < cache.levels && !cache.shadowMesh; ++level) {
                mesh = &(*mesh)->lowDetail;
            }
        } else if (clip.w > 0.0f) {
            // A figure in motion (a baked clip) hides a coarser outline than a still shape does.
            const float tolerance = cache.positionTexture ? kMovingTolerancePixels : 1.0f;
            // The error allowed in the mesh's own units. With clip.w 20, tolerance 1, scale 2 and
            // 1000 pixels per unit it is 0.01, so a step with error 0.008 is taken and one with
            // 0.02 ends the walk.
            const float budget = clip.w * tolerance / (cache.scale * pixelsPerUnit);
            for (int level = 0; level < cache.levels && (*mesh)->lowDetailError < budget; ++level) {
                mesh = &(*mesh)->lowDetail;
                key = cache.levelKeys[level];
            }
        }
        // Clip z grows with the distance into the view, for perspective and orthographic cameras alike.
        (cache.transparent ? transparentVisible : visible)
            .push_back({renderer, mesh, key, clip.z, visible.size() + transparentVisible.size()});
    }
    // Both arrays are indexed by key number, and Refresh may have added keys during the loop
    // above.
    if (keyPass.size() < keys.fields.size()) {
        keyPass.resize(keys.fields.size(), 0);
        groupOfKey.resize(keys.fields.size(), 0);
    }
    // Opaque groups in order of first appearance, then transparent renderers far to near.
    for (const Visible& item : visible) {
        if (keyPass[item.key] != passStamp) {
            keyPass[item.key] = passStamp;
            groupOfKey[item.key] = static_cast<int>(groupList.size());
            Group group;
            group.mesh = *item.mesh;
            // The first renderer's material stands for the whole group; the others match it in the
            // fields of the key but may differ in colour.
            group.material = item.renderer->drawCache.material;
            group.receivesShadows = item.renderer->drawCache.receivesShadows;
            groupList.push_back(std::move(group));
            groupKeys.push_back(item.key);
        }
        Group& group = groupList[groupOfKey[item.key]];
        ++group.instanceCount;
        group.reach = std::max(group.reach, item.renderer->drawCache.radius);
    }
    // Marks the border in groupList: opaque groups lie before it, transparent ones after.
    const size_t opaqueGroups = groupList.size();
    // Small things stand on large ones: drawn first, they hide what lies under them from the pixel
    // shader of the large, whose hidden pixels then fail the depth test early.
    if (pass == Pass::Camera && opaqueGroups > 1) {
        order.resize(opaqueGroups);
        for (size_t g = 0; g < opaqueGroups; ++g) {
            order[g] = static_cast<int>(g);
        }
        // Ties keep their first appearance; std::sort, unlike a stable sort, takes no heap buffer.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return groupList[a].reach != groupList[b].reach ? groupList[a].reach < groupList[b].reach : a < b;
        });
        sorted.clear();
        for (int g : order) {
            sorted.push_back(std::move(groupList[g]));
        }
        std::move(sorted.begin(), sorted.end(), groupList.begin());
        rank.resize(opaqueGroups);
        for (size_t g = 0; g < opaqueGroups; ++g) {
            // The inverse of order: if order is 2, 0, 1, then group 0 moves to place 1, group 1 to
            // place 2 and group 2 to place 0.
            rank[order[g]] = static_cast<int>(g);
        }
        for (size_t g = 0; g < opaqueGroups; ++g) {
            // Keys must follow their groups to the new places, or instances would be written into
            // another group's range.
            groupOfKey[groupKeys[g]] = rank[g];
        }
    }
    std::sort(transparentVisible.begin(), transparentVisible.end(), [](const Visible& a, const Visible& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    int lastKey = -1;
    for (const Visible& item : transparentVisible) {
        // Only neighbours in depth order are merged, since joining others would break the blending
        // order: keys A, A, B, A make three groups.
        if (groupList.size() == opaqueGroups || item.key != lastKey) {
            Group group;
            group.mesh = *item.mesh;
            group.material = item.renderer->drawCache.material;
            group.transparent = true;
            group.receivesShadows = item.renderer->drawCache.receivesShadows;
            group.sortDepth = item.depth;
            groupList.push_back(std::move(group));
            lastKey = item.key;
        }
        ++groupList.back().instanceCount;
    }
    size_t total = 0;
    cursor.resize(groupList.size());
    for (size_t g = 0; g < groupList.size(); ++g) {
        // Counts of 3, 2 and 4 give first instances 0, 3 and 5 and a total of 9.
        groupList[g].firstInstance = total;
        cursor[g] = total;
        total += groupList[g].instanceCount;
    }
    // The array only grows, so entries from instanceCount onwards may be left from an earlier pass
    // and must not be drawn.
    if (instanceList.size() < total) {
        instanceList.resize(total);
    }
    instanceCount = total;
    const float time = Time::timeSinceLevelLoad;
    auto write = [&](const Visible& item, size_t at) {
        const RendererCache& cache = item.renderer->drawCache;
        // Read from the material on every pass, which is why colour needs no place in the key.
        const Color& color = cache.material->color;
        InstanceData& data = instanceList[at];
        data.model = cache.model;
        data.normal = cache.normal;
        data.color = {color.r, color.g, color.b, color.a};
        data.params = glm::vec4(PoseRows(cache, time), 0.0f);
    };
    for (const Visible& item : visible) {
        // Each group's cursor moves on by one, so its instances end up side by side whatever order
        // they were found in.
        write(item, cursor[groupOfKey[item.key]]++);
    }
    // Transparent groups were opened in this same sorted order, so one running index fills them
    // all without cursors.
    size_t next = opaqueGroups < groupList.size() ? groupList[opaqueGroups].firstInstance : total;
    for (const Visible& item : transparentVisible) {
        write(item, next++);
    }
}

}  // namespace Engine
