#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/BakeInputs.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {

class Animator;
class GameObject;

// An animated object baked for the "VertexAnimation" shader: one mesh holding every drawn part
// (their material colours in its vertex colours), and a position and a normal texture with one
// column per vertex and one row per frame of each clip, the clips one below the other (a clip's
// first row at time 0, its last at its length). Sharing the textures, every clip of one figure
// draws in the same instanced call. Positions are stored as fractions of the bounds of every frame of every
// clip
// ("_BoundsMin", "_BoundsSize"), normals as n / 2 + 1/2.
//
// The mesh carries low-detail stand-ins over the same vertices, each part's vertices merged on the
// grids of `detailLevels`, for figures far off; and a shadow caster of the parts that cast shadows,
// merged on the first grid.
//
// The mesh ends in two vertices no triangle uses, at the corners of those bounds, so that culling
// sees every pose the clips can take.
//
// On disk: <name>.json with the mesh's triangles (and the stand-ins' and the caster's) and colours, the
// bounds and the clips with their rows, beside <name>_Position.png and <name>_Normal.png.
class VertexAnimationBake {
public:
    struct Clip {
        std::string name;
        int frames = 0;
        int firstRow = 0;  // where its frames start in the textures every clip of the bake shares
        float length = 0;
        bool loop = false;
        std::shared_ptr<Texture> positions;
        std::shared_ptr<Texture> normals;
    };

    std::string source;  // the resource path it was loaded from, for messages
    std::shared_ptr<const Mesh> mesh;
    int vertexCount = 0;  // the drawn vertices: one texture column each
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsSize{1.0f};
    std::vector<Clip> clips;
    // What it was baked from and the hash of those sources then ("inputs" in the JSON), when the
    // baker recorded them.
    std::optional<BakeInputs> inputs;
    std::string inputsHash;

    const Clip* Find(std::string_view clipName) const;

    // Samples every clip of the animator's controller `framesPerSecond` times a second (at least
    // its two ends), posing `root`'s subtree through the animator. `coarse` bakes each part's
    // low-detail stand-in where it has one: far fewer vertices, and alike wherever the figure covers
    // few pixels, as enemies on the board do. Throws Error when the subtree draws nothing, the
    // animator has no controller, or the mesh would need textures wider than `maxVertices`.
    static VertexAnimationBake Bake(GameObject& root, Animator& animator, float framesPerSecond,
                                    bool coarse = false);
    static constexpr int maxVertices = 8192;
    // A stand-in's grid: cells of `cell` units, at least `across` of them over each part.
    struct DetailLevel {
        float cell;
        int across;
    };
    static constexpr DetailLevel detailLevels[] = {{0.12f, 3}, {0.24f, 2}};

    // Writes the files under the asset root at `resourcePath` ("Animations/Baked/Walker" ->
    // assets/Animations/Baked/Walker.json, ...). False with `error` filled on failure.
    bool Save(const std::filesystem::path& assetRoot, const std::string& resourcePath,
              std::string* error) const;

    // `source` names the file in every error (Error "<source>: <fault>").
    static VertexAnimationBake Parse(const nlohmann::ordered_json& json, const std::string& source);
    // Loads and caches by resource path (one mesh and texture set shared by every user, so they
    // draw instanced); a missing file throws Error "Baked animation not found: " + path.
    static std::shared_ptr<const VertexAnimationBake> Load(std::string_view resourcePath);
};

}  // namespace Engine
