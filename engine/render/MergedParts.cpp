/*
 * Gathers the mergeable renderers below an object, bakes their meshes into one and lets a single
 * child draw it. Awake drives this: Collect walks the tree and fills two parallel lists, MeshOf
 * finds or builds the mesh for the parts, and the source renderers are then switched off. A cache
 * keyed by the parts' bytes lets equal subtrees share one mesh. Build makes the full mesh first
 * and then hangs each coarser merged level from the one before.
 */
#include "engine/render/MergedParts.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// A class derived from one of the three passes as well, since dynamic_cast accepts it.
bool Plain(const GameObject& object) {
    for (const auto& component : object.components()) {
        const Component* c = component.get();
        if (!dynamic_cast<const Transform*>(c) && !dynamic_cast<const MeshFilter*>(c) &&
            !dynamic_cast<const MeshRenderer*>(c)) {
            return false;
        }
    }
    return true;
}

// Colour and shadow casting may vary by part because the merged mesh carries them; a texture,
// transparency or another shader could not pass through its one plain material. A renderer refused
// here keeps drawing itself, but its children are still visited.
bool Mergeable(const MeshRenderer& renderer) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    const Material* material = renderer.material.get();
    return renderer.enabled() && renderer.receiveShadows && filter && filter->mesh &&
           !filter->mesh->indices.empty() && material && material->shader == "Standard" &&
           !material->mainTexture && !material->transparent;
}

// Scale applies first, then rotation, then translation.
glm::mat4 LocalMatrix(const Transform& transform) {
    return glm::translate(glm::mat4(1.0f), transform.localPosition()) *
           glm::mat4_cast(transform.localRotation()) * glm::scale(glm::mat4(1.0f), transform.localScale());
}

// Placings come from the local poses down the tree, not from world matrices, so that equal
// subtrees anywhere in the world give equal bytes and share a mesh.
void Collect(GameObject& object, const glm::mat4& toRoot, bool isRoot, std::vector<MergedParts::Part>& parts,
             std::vector<MeshRenderer*>& renderers) {
    // Returning here drops the whole subtree. The root skips the last two tests because it holds a
    // MergedParts itself and would fail both.
    if (!object.activeSelf() || (!isRoot && (!Plain(object) || object.GetComponent<MergedParts>()))) {
        return;
    }
    if (MeshRenderer* renderer = object.GetComponent<MeshRenderer>(); renderer && Mergeable(*renderer)) {
        parts.push_back({renderer->GetComponent<MeshFilter>()->mesh, toRoot, renderer->material->color,
                         renderer->castShadows});
        renderers.push_back(renderer);
    }
    for (const auto& child : object.children()) {
        if (child) {
            // The parent's placing goes on the left: without rotation or scale, a child at x = 2
            // holding one at x = 1 places the latter at x = 3.
            Collect(*child, toRoot * LocalMatrix(child->transform()), false, parts, renderers);
        }
    }
}

// The stand-in `depth` steps down a mesh's chain (its coarsest when the chain is shorter), and how
// far it strays from the head of the chain.
const Mesh& Level(const Mesh& head, int depth, float& error) {
    const Mesh* mesh = &head;
    error = 0.0f;
    for (int d = 0; d < depth && mesh->lowDetail; ++d) {
        // Overwritten rather than summed, because each stored error is already measured from the
        // head of the chain.
        error = mesh->lowDetailError;
        mesh = mesh->lowDetail.get();
    }
    return *mesh;
}

int ChainLength(const Mesh& mesh) {
    int length = 0;
    for (const Mesh* level = mesh.lowDetail.get(); level; level = level->lowDetail.get()) {
        ++length;
    }
    return length;
}

// The columns are the images of the three axes, so their lengths are the scales: a scale of (1, 2,
// 0.5) gives 2.
float LargestScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// The parts at one level of detail, coloured; with `castersOnly` just those that cast shadows.
std::shared_ptr<Mesh> Combined(const std::vector<MergedParts::Part>& parts, int depth, bool castersOnly,
                               float* error) {
    std::vector<Mesh::Part> placed;
    float worst = 0.0f;
    for (const MergedParts::Part& part : parts) {
        if (castersOnly && !part.castsShadow) {
            continue;
        }
        float partError = 0.0f;
        // Works on a copy, as the source mesh is shared and must keep its own colours.
        auto mesh = std::make_shared<Mesh>(Level(*part.mesh, depth, partError));
        mesh->lowDetail = nullptr;
        mesh->shadowCaster = nullptr;
        // Must come before the tint, so that a mesh without colours has a white entry per vertex
        // to multiply.
        mesh->CompleteAttributes();
        for (Color& c : mesh->colors) {
            c = {c.r * part.color.r, c.g * part.color.g, c.b * part.color.b, c.a * part.color.a};
        }
        // Errors are in the part's own units, so they grow with its scale: 0.1 on a part scaled by
        // 2 counts as 0.2. The level takes the worst of its parts.
        worst = std::max(worst, partError * LargestScale(part.transform));
        placed.push_back({std::move(mesh), part.transform});
    }
    if (error) {
        *error = worst;
    }
    return Mesh::Combine(placed);
}

std::shared_ptr<Mesh> Build(const std::vector<MergedParts::Part>& parts) {
    int depth = 0;
    bool allCast = true, anyCasts = false;
    for (const MergedParts::Part& part : parts) {
        // The longest chain sets the number of levels. With chains of 0 and 2, two coarser levels
        // are built, and the first part appears in both at full detail.
        depth = std::max(depth, ChainLength(*part.mesh));
        allCast = allCast && part.castsShadow;
        anyCasts = anyCasts || part.castsShadow;
    }
    auto head = Combined(parts, 0, false, nullptr);
    Mesh* last = head.get();
    for (int d = 1; d <= depth; ++d) {
        float error = 0.0f;
        auto level = Combined(parts, d, false, &error);
        last->lowDetail = level;
        last->lowDetailError = error;
        // The raw pointer stays valid because the level before it now owns this one.
        last = level.get();
    }
    // When every part casts, the field stays null and the coarsest merged level does the job.
    if (!allCast) {
        // Without a caster the shadow map would draw the coarsest stand-in, non-casters and all.
        head->shadowCaster = anyCasts ? Combined(parts, depth, true, nullptr) : std::make_shared<Mesh>();
    }
    return head;
}

// Equal parts give equal keys: the source meshes by address (the cache keeps them alive, so an
// address is never reused while its key stands), placings, colours and casting as bytes.
std::string KeyOf(const std::vector<MergedParts::Part>& parts) {
    // Each part adds the same number of bytes, so different lists cannot run together into one
    // key. Part order counts, and values that differ only in their bits, such as 0 and -0, cost a
    // second mesh but never a wrong match.
    std::string key;
    for (const MergedParts::Part& part : parts) {
        const Mesh* mesh = part.mesh.get();
        key.append(reinterpret_cast<const char*>(&mesh), sizeof mesh);
        key.append(reinterpret_cast<const char*>(&part.transform), sizeof part.transform);
        key.append(reinterpret_cast<const char*>(&part.color), sizeof part.color);
        key.push_back(part.castsShadow ? 1 : 0);
    }
    return key;
}

// The sources are held strongly to keep the addresses in the key taken; the merged mesh is held
// weakly, so it goes with its last user.
struct Entry {
    std::vector<std::shared_ptr<const Mesh>> sources;
    std::weak_ptr<const Mesh> merged;
};

}  // namespace

// Every part must have a mesh, since Build dereferences it unchecked.
std::shared_ptr<const Mesh> MergedParts::MeshOf(const std::vector<Part>& parts) {
    static std::map<std::string, Entry> cache;
    // A new key gets an empty entry whose lock fails, so a first request and one after the merged
    // mesh has gone both lead to Build.
    Entry& entry = cache[KeyOf(parts)];
    if (auto shared = entry.merged.lock()) {
        return shared;
    }
    std::shared_ptr<const Mesh> mesh = Build(parts);
    entry.sources.clear();
    for (const Part& part : parts) {
        entry.sources.push_back(part.mesh);
    }
    entry.merged = mesh;
    return mesh;
}

void MergedParts::Awake() {
    std::vector<Part> parts;
    std::vector<MeshRenderer*> renderers;
    // Starting from the identity leaves this object's own pose out of the parts; the child
    // "Merged" gets it from its parent.
    Collect(gameObject(), glm::mat4(1.0f), true, parts, renderers);
    if (parts.size() < 2) {
        return;
    }
    bool casts = false;
    for (const Part& part : parts) {
        casts = casts || part.castsShadow;
    }
    // Created only after Collect has finished, so the new child is never gathered as a part.
    GameObject& drawn = GameObject::Create("Merged", &gameObject());
    drawn.layer = gameObject().layer;
    drawn.AddComponent<MeshFilter>().mesh = MeshOf(parts);
    // Its default material is plain white "Standard", leaving the tint to the vertex colours. It
    // casts if any part does; the mesh's shadowCaster leaves out those that don't.
    drawn.AddComponent<MeshRenderer>().castShadows = casts;
    for (MeshRenderer* renderer : renderers) {
        renderer->SetEnabled(false);
    }
    merged = std::move(renderers);
}

}  // namespace Engine
