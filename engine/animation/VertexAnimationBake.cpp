#include "engine/animation/VertexAnimationBake.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <tuple>

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// `transform` points into the live object, so combining the same pieces again after a Sample gives
// the new pose. `mesh` is a tinted copy that does not change between poses.
struct Piece {
    const Transform* transform;
    std::shared_ptr<const Mesh> mesh;
    bool castsShadow;
};

// The drawn parts of the subtree, each coloured by its material so one mesh and one material
// can show them all.
std::vector<Piece> DrawnPieces(GameObject& root, bool coarse) {
    std::vector<Piece> pieces;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh || !renderer->material) {
            continue;
        }
        // A part without a low-detail mesh is baked at full detail even when `coarse` is set.
        const Mesh& source = coarse && filter->mesh->lowDetail ? *filter->mesh->lowDetail : *filter->mesh;
        auto coloured = std::make_shared<Mesh>(source);
        coloured->lowDetail = nullptr;
        coloured->shadowCaster = nullptr;
        // Comes before the tint, since the loop below reaches only the colours present by then.
        coloured->CompleteAttributes();
        const Color tint = renderer->material->color;
        for (Color& c : coloured->colors) {
            c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        }
        pieces.push_back({&renderer->transform(), coloured, renderer->castShadows});
    }
    return pieces;
}

// Joins the pieces in list order under their current transforms. Calling it with the same list
// yields the same vertex order each time, which is what lets one texture column follow one vertex
// through all frames. `toRoot` takes out the root's own placement.
std::shared_ptr<Mesh> Combined(const std::vector<Piece>& pieces, const glm::mat4& toRoot) {
    std::vector<Mesh::Part> parts;
    for (const Piece& piece : pieces) {
        parts.push_back({piece.mesh, toRoot * piece.transform->localToWorldMatrix()});
    }
    auto mesh = Mesh::Combine(parts);
    // A part scaled to nothing has no normal; any unit vector draws it.
    for (glm::vec3& normal : mesh->normals) {
        if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z)) {
            normal = glm::vec3(0, 1, 0);
        }
    }
    return mesh;
}

// A stand-in over the same vertices (so the same texture columns) with each part's vertices
// merged on a grid of `level.cell` units, at least `level.across` cells across the part so small
// ones such as eyes keep a shape, and two across any thin side; each cell's vertices meet at the
// one nearest their middle. With
// `castersOnly` it holds only the parts that cast shadows.
std::vector<uint32_t> MergedIndices(const Mesh& rest, const std::vector<Piece>& pieces,
                                    VertexAnimationBake::DetailLevel level, bool castersOnly) {
    // Marks the vertices of parts that cast no shadow; real indices stay far below it.
    constexpr uint32_t kLeftOut = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> representative(rest.positions.size(), kLeftOut);
    // The piece's first vertex within the combined mesh. It must move on for skipped pieces too,
    // or the later ones would read their neighbours' vertices.
    size_t start = 0;
    for (const Piece& piece : pieces) {
        const size_t end = start + piece.mesh->positions.size();
        if (castersOnly && !piece.castsShadow) {
            start = end;
            continue;
        }
        // Starts inside out, so the first vertex sets both corners.
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (size_t v = start; v < end; ++v) {
            lo = glm::min(lo, rest.positions[v]);
            hi = glm::max(hi, rest.positions[v]);
        }
        const glm::vec3 extent = hi - lo;
        // The floor keeps the cell size above zero for a part shrunk to a point. For a part of 0.2
        // x 0.2 x 0.01 with a cell of 0.1 and 4 across, size is 0.2 and the step is min(0.1, 0.05)
        // = 0.05 on the long sides. On the thin side it is 0.01 * 0.9 = 0.009, so its two faces
        // fall into cells 0 and 1.
        const float size = std::max({extent.x, extent.y, extent.z, 1e-4f});
        // Along a thin side the cells stay just under its extent, so the part's two faces stay
        // apart: thin bands, fins and legs never fold flat and vanish.
        const glm::vec3 step = glm::min(glm::vec3(std::min(level.cell, size / float(level.across))),
                                        glm::max(extent, glm::vec3(1e-3f)) * 0.9f);
        // `sum` and `count` give the middle of the cell's vertices; `nearest` and `distance` then
        // track the vertex closest to it.
        struct Cell {
            glm::vec3 sum{0.0f};
            int count = 0;
            uint32_t nearest = 0;
            float distance = std::numeric_limits<float>::max();
        };
        // A map made anew for each piece, so vertices of different parts never merge even where
        // they touch. Its nodes stay put as it grows, which keeps the pointers in `cellOf` valid.
        std::map<std::tuple<int, int, int>, Cell> cells;
        std::vector<Cell*> cellOf(end - start);
        for (size_t v = start; v < end; ++v) {
            const glm::ivec3 at(glm::floor((rest.positions[v] - lo) / step));
            Cell& cell = cells[{at.x, at.y, at.z}];
            cell.sum += rest.positions[v];
            ++cell.count;
            cellOf[v - start] = &cell;
        }
        // Needs a pass of its own because the middle is known only once every vertex has been
        // summed. On a tie the lower index wins, which keeps the result repeatable.
        for (size_t v = start; v < end; ++v) {
            Cell& cell = *cellOf[v - start];
            const float distance = glm::distance(rest.positions[v], cell.sum / float(cell.count));
            if (distance < cell.distance) {
                cell.distance = distance;
                cell.nearest = static_cast<uint32_t>(v);
            }
        }
        for (size_t v = start; v < end; ++v) {
            // Choosing an existing vertex rather than the average matters: only real vertices have
            // a texture column to animate them.
            representative[v] = cellOf[v - start]->nearest;
        }
        start = end;
    }
    std::vector<uint32_t> indices;
    for (size_t i = 0; i + 2 < rest.indices.size(); i += 3) {
        // One corner is enough to test, as a triangle's corners all come from the same piece.
        if (representative[rest.indices[i]] == kLeftOut) {
            continue;
        }
        const uint32_t a = representative[rest.indices[i]], b = representative[rest.indices[i + 1]],
                       c = representative[rest.indices[i + 2]];
        // A triangle with two corners in one cell, such as 4, 4, 9, has no area left and is
        // dropped.
        if (a != b && b != c && a != c) {
            indices.insert(indices.end(), {a, b, c});
        }
    }
    return indices;
}

// One triangle list over the mesh's vertices, each stand-in coarser than the one before, with
// its error; the stand-ins and the shadow caster share the mesh's vertices, only their triangles differ.
struct StandIn {
    std::vector<uint32_t> indices;
    float error;
};

void AttachLowDetail(Mesh& mesh, const std::vector<StandIn>& levels,
                     std::optional<std::vector<uint32_t>> shadow) {
    // Built coarsest first, as each holds the next.
    std::shared_ptr<Mesh> next;
    float nextError = 0.0f;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        // A level whose triangles all collapsed is skipped, and the finer one links straight to
        // the level after it.
        if (level->indices.empty()) {
            continue;
        }
        auto low = std::make_shared<Mesh>(mesh);
        low->indices = level->indices;
        low->lowDetail = next;
        low->lowDetailError = nextError;
        next = std::move(low);
        nextError = level->error;
    }
    mesh.lowDetail = next;
    mesh.lowDetailError = nextError;
    // An absent list leaves the mesh without a caster; an empty one gives it a caster with no
    // triangles, so the two are not the same.
    if (shadow) {
        auto caster = std::make_shared<Mesh>(mesh);
        caster->indices = std::move(*shadow);
        // The copy was taken after the chain was attached, so it has to be cut here to leave the
        // caster standing alone.
        caster->lowDetail = nullptr;
        mesh.shadowCaster = std::move(caster);
    }
}

// Accepts 0 to vertexCount - 1, so with 4 vertices an index of 4 throws. The bounds corners
// appended later therefore can't be named by a file.
std::vector<uint32_t> ReadIndices(const Json& list, int vertexCount, const std::string& where) {
    std::vector<uint32_t> indices;
    for (const Json& index : list) {
        if (!index.is_number_integer() || index.get<int>() < 0 || index.get<int>() >= vertexCount) {
            throw Error(where + " holds " + index.dump() + ", not a vertex from 0 to " +
                        std::to_string(vertexCount - 1));
        }
        indices.push_back(index.get<uint32_t>());
    }
    return indices;
}

// Carries three fractions from 0 to 1 in the colour channels; callers scale their values into that
// range first. Alpha is a constant and Decode ignores it.
Color Encode(const glm::vec3& fraction) {
    return {fraction.x, fraction.y, fraction.z, 1.0f};
}

glm::vec3 Decode(const Color& color) {
    return {color.r, color.g, color.b};
}

// Unused by any triangle, these only widen the mesh's bounds to every pose.
void AddBoundsCorners(Mesh& mesh, const glm::vec3& min, const glm::vec3& size) {
    // Two opposite corners are enough to span the box. They go after the first `vertexCount`
    // vertices, so texture columns and colour runs keep their places.
    for (const glm::vec3& corner : {min, min + size}) {
        mesh.positions.push_back(corner);
        mesh.normals.emplace_back(0, 1, 0);
        mesh.uvs.emplace_back(0, 0);
        mesh.colors.push_back(Color::white());
    }
}

// "Props/Door", "Open" and "Position" give "Props/Door_Open_Position".
std::string TexturePath(const std::string& resourcePath, const std::string& clip, const char* kind) {
    return resourcePath + "_" + clip + "_" + kind;
}

glm::vec3 ReadVector(AnimationJson& fields, const char* name, const std::string& source) {
    const Json* value = fields.List(name);
    if (!value || value->size() != 3 ||
        !std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_number(); })) {
        throw Error(source + ": \"" + name + "\" must be [x, y, z]");
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

// Textures are loaded once per bake however many clips share them; `rowsUsed` counts the rows
// the clips cover so that one left uncovered (or covered twice) is caught.
struct TextureUse {
    std::shared_ptr<Texture> texture;
    int rowsUsed = 0;
};

// Gives the clip its texture after checking that its rows lie inside it. `loaded` is shared by all
// calls of one Parse, and the width is checked only the first time a path is seen, since the
// vertex count is the same for every clip.
std::shared_ptr<Texture> LoadTexture(const std::string& path, int width, int firstRow, int frames,
                                     const std::string& where, std::map<std::string, TextureUse>& loaded) {
    if (path.empty()) {
        throw Error(where + " names no texture");
    }
    TextureUse& use = loaded[path];
    if (!use.texture) {
        const auto image = Resources::LoadImage(path);
        if (!image) {
            throw Error(where + ": texture not found: " + path);
        }
        if (image->width != width) {
            throw Error(where + ": texture " + path + " is " + std::to_string(image->width) + " x " +
                        std::to_string(image->height) + ", not " + std::to_string(width) + " vertices wide");
        }
        use.texture = Texture::Load(path);
        // Neighbouring columns belong to unrelated vertices, so blending texels would pull the
        // mesh apart.
        use.texture->filter = Texture::Filter::Point;
    }
    const int height = use.texture->height();
    // A clip with firstRow 16 and 31 frames uses rows 16 to 46 and needs a height of at least 47.
    if (firstRow < 0 || firstRow + frames > height) {
        throw Error(where + ": rows " + std::to_string(firstRow) + " to " +
                    std::to_string(firstRow + frames - 1) + " lie outside texture " + path + " of " +
                    std::to_string(height) + " rows");
    }
    use.rowsUsed += frames;
    return use.texture;
}

}  // namespace

// The pointer leads into `clips`, so it lasts only as long as that list is left unchanged; an
// unknown name gives nullptr.
const VertexAnimationBake::Clip* VertexAnimationBake::Find(std::string_view clipName) const {
    for (const Clip& clip : clips) {
        if (clip.name == clipName) {
            return &clip;
        }
    }
    return nullptr;
}

// Samples each clip by posing the live object, so the children are left in the last sampled pose.
// The work runs in two rounds: all poses are gathered first, because the bounds that scale the
// stored positions are known only after the last one.
VertexAnimationBake VertexAnimationBake::Bake(GameObject& root, Animator& animator, float framesPerSecond,
                                              bool coarse) {
    const std::string where = "Bake of " + root.name;
    if (!animator.controller()) {
        throw Error(where + ": its animator has no controller");
    }
    const std::vector<Piece> pieces = DrawnPieces(root, coarse);
    if (pieces.empty()) {
        throw Error(where + ": nothing in it draws a mesh");
    }
    // Taken once, before sampling, so the baked positions do not depend on where the root stands
    // in the scene.
    const glm::mat4 toRoot = glm::inverse(root.transform().localToWorldMatrix());
    VertexAnimationBake bake;
    bake.source = where;
    const std::shared_ptr<Mesh> rest = Combined(pieces, toRoot);
    const size_t vertexCount = rest->positions.size();
    // Each vertex takes one column, so the widest row allowed also limits the vertices.
    if (vertexCount > static_cast<size_t>(maxVertices)) {
        throw Error(where + ": " + std::to_string(vertexCount) + " vertices, more than the " +
                    std::to_string(maxVertices) + " a texture row may hold");
    }

    struct Frames {
        std::vector<std::shared_ptr<Mesh>> poses;
    };
    std::vector<Frames> sampled;
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    const auto clipList = animator.controller()->Clips();
    for (const auto& clip : clipList) {
        // Every clip counts itself, hence more than 1. Names must differ because Find returns the
        // first match and they can become part of the texture file names.
        if (std::count_if(clipList.begin(), clipList.end(),
                          [&](const auto& other) { return other->name == clip->name; }) > 1) {
            throw Error(where + ": two of its clips are named " + clip->name);
        }
        // The extra frame lets both ends of the clip be sampled: 0.5 seconds at 30 per second
        // gives 15 + 1 = 16 frames. A clip of length 0 still gets 2, which keeps the division by
        // frames - 1 below from being by zero.
        const int frames = std::max(2, static_cast<int>(std::lround(clip->length * framesPerSecond)) + 1);
        Frames clipFrames;
        for (int row = 0; row < frames; ++row) {
            // Spreads the rows evenly from 0 to the full length, so the true step may differ a
            // little from the requested rate when the length is not a whole number of frames.
            animator.Sample(*clip, clip->length * static_cast<float>(row) / static_cast<float>(frames - 1));
            auto pose = Combined(pieces, toRoot);
            for (const glm::vec3& p : pose->positions) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            clipFrames.poses.push_back(std::move(pose));
        }
        sampled.push_back(std::move(clipFrames));
    }
    bake.boundsMin = lo;
    // The floor avoids dividing by zero on an axis along which no vertex ever leaves one plane.
    bake.boundsSize = glm::max(hi - lo, glm::vec3(1e-4f));
    bake.vertexCount = static_cast<int>(vertexCount);
    std::vector<StandIn> levels;
    for (const DetailLevel& level : detailLevels) {
        levels.push_back({MergedIndices(*rest, pieces, level, false), level.cell * 0.25f});
    }
    std::vector<uint32_t> shadow = MergedIndices(*rest, pieces, detailLevels[0], true);
    // Must come before AttachLowDetail, whose copies then hold the corners too and share the same
    // bounds.
    AddBoundsCorners(*rest, bake.boundsMin, bake.boundsSize);
    AttachLowDetail(*rest, levels, std::move(shadow));
    bake.mesh = rest;

    const int width = static_cast<int>(vertexCount);
    int rows = 0;
    for (const Frames& clipFrames : sampled) {
        rows += static_cast<int>(clipFrames.poses.size());
    }
    // One column per vertex and one row per frame, with the clips stacked: clips of 16 and 31
    // frames make 47 rows, the second starting at row 16.
    Image positions(width, rows), normals(width, rows);
    int firstRow = 0;
    for (size_t c = 0; c < clipList.size(); ++c) {
        const auto& poses = sampled[c].poses;
        const int frames = static_cast<int>(poses.size());
        for (int row = 0; row < frames; ++row) {
            for (int v = 0; v < width; ++v) {
                // Stores the position as a fraction of the bounds. With a minimum of -1 and a size
                // of 4, x = 0 becomes 0.25, and Parse gets back 0.25 * 4 - 1 = 0.
                positions.SetPixel(v, firstRow + row,
                                   Encode((poses[row]->positions[v] - bake.boundsMin) / bake.boundsSize));
                // Moves each component from the range -1 to 1 into 0 to 1; Parse undoes it with *
                // 2 - 1.
                normals.SetPixel(v, firstRow + row, Encode(poses[row]->normals[v] * 0.5f + 0.5f));
            }
        }
        // The textures are still null here, as they can be made only once the images are filled;
        // the loop below hands the same pair to every clip.
        bake.clips.push_back(
            {clipList[c]->name, frames, firstRow, clipList[c]->length, clipList[c]->loop, nullptr, nullptr});
        firstRow += frames;
    }
    auto positionTexture = std::make_shared<Texture>(std::move(positions), root.name + " positions");
    auto normalTexture = std::make_shared<Texture>(std::move(normals), root.name + " normals");
    positionTexture->filter = normalTexture->filter = Texture::Filter::Point;
    for (Clip& clip : bake.clips) {
        clip.positions = positionTexture;
        clip.normals = normalTexture;
    }
    return bake;
}

// Writes the textures first and the JSON last, since the JSON records the paths they were given. A
// failure returns false and leaves the files already written in place.
bool VertexAnimationBake::Save(const std::filesystem::path& assetRoot, const std::string& resourcePath,
                               std::string* error) const {
    Json json;
    json["vertexCount"] = vertexCount;
    json["boundsMin"] = {boundsMin.x, boundsMin.y, boundsMin.z};
    json["boundsSize"] = {boundsSize.x, boundsSize.y, boundsSize.z};
    json["indices"] = mesh->indices;
    json["lowDetail"] = Json::array();
    // The error of a level is kept on the mesh above it, so it is carried along one step behind
    // the walk.
    float levelError = mesh->lowDetailError;
    for (const Mesh* level = mesh->lowDetail.get(); level; level = level->lowDetail.get()) {
        json["lowDetail"].push_back({{"error", levelError}, {"indices", level->indices}});
        levelError = level->lowDetailError;
    }
    if (mesh->shadowCaster) {
        json["shadow"] = mesh->shadowCaster->indices;
    }
    // Runs of one colour: a part's vertices share its material's.
    Json colours = Json::array();
    const auto drawn = static_cast<size_t>(vertexCount);
    // Stops at `vertexCount`, leaving out the bounds corners, which Parse adds again itself. 24
    // red vertices followed by 8 white ones become two entries, with counts 24 and 8.
    for (size_t i = 0; i < drawn;) {
        size_t end = i;
        while (end < drawn && mesh->colors[end] == mesh->colors[i]) {
            ++end;
        }
        colours.push_back({end - i, ToHtmlString(mesh->colors[i])});
        i = end;
    }
    json["colors"] = colours;
    if (inputs) {
        json["inputs"] = {{"template", inputs->templatePath},
                          {"controller", inputs->controllerPath},
                          {"fps", inputs->framesPerSecond},
                          {"coarse", inputs->coarse},
                          {"hash", inputsHash}};
    }
    json["clips"] = Json::array();
    const std::filesystem::path base = assetRoot / resourcePath;
    // Taking an error code keeps this call from throwing; a folder that could not be made shows up
    // as a failed write below.
    std::error_code made;
    std::filesystem::create_directories(base.parent_path(), made);
    // Textures shared by clips are written once, under the bake's name when they are the first clip's.
    std::map<const Texture*, std::string> written;
    // Returns the resource path of the texture, saving it the first time its pointer is seen. An
    // empty string means the save failed, and the caller then gives up.
    const auto write = [&](const std::shared_ptr<Texture>& texture, const std::string& clip,
                           const char* kind) {
        auto [at, fresh] = written.try_emplace(texture.get());
        if (fresh) {
            // For the bake "Props/Door" the first clip's textures become "Props/Door_Position" and
            // "Props/Door_Normal"; a texture that only a later clip uses has that clip's name in
            // between.
            at->second = texture == clips.front().positions || texture == clips.front().normals
                             ? resourcePath + "_" + kind
                             : TexturePath(resourcePath, clip, kind);
            if (!texture->pixels().SavePng(assetRoot / (at->second + ".png"), error)) {
                return std::string();
            }
        }
        return at->second;
    };
    for (const Clip& clip : clips) {
        const std::string positionPath = write(clip.positions, clip.name, "Position");
        const std::string normalPath = write(clip.normals, clip.name, "Normal");
        if (positionPath.empty() || normalPath.empty()) {
            return false;
        }
        json["clips"].push_back({{"name", clip.name},
                                 {"frames", clip.frames},
                                 {"firstRow", clip.firstRow},
                                 {"length", clip.length},
                                 {"loop", clip.loop},
                                 {"positions", positionPath},
                                 {"normals", normalPath}});
    }
    std::filesystem::path file = base;
    // Appended rather than set as the extension, so a dot within the bake's name survives.
    file += ".json";
    std::ofstream out(file, std::ios::binary);
    out << json.dump() << '\n';
    if (!out) {
        if (error) {
            *error = "cannot write " + file.string();
        }
        return false;
    }
    return true;
}

// Reads what Save writes and checks it as it goes, throwing an Error at the first fault. The
// vertex count comes first because the index lists, colours and texture widths are all checked
// against it.
VertexAnimationBake VertexAnimationBake::Parse(const Json& json, const std::string& source) {
    AnimationJson fields(json, source);
    const Json* count = fields.Raw("vertexCount");
    // The type is tested before the value is read, as get<int>() throws its own exception on
    // something like a string.
    if (!count || !count->is_number_integer() || count->get<int>() <= 0 || count->get<int>() > maxVertices) {
        throw Error(source + ": \"vertexCount\" must be a whole number from 1 to " +
                    std::to_string(maxVertices));
    }
    const int vertexCount = count->get<int>();
    VertexAnimationBake bake;
    bake.source = source;
    bake.vertexCount = vertexCount;
    bake.boundsMin = ReadVector(fields, "boundsMin", source);
    bake.boundsSize = ReadVector(fields, "boundsSize", source);
    auto mesh = std::make_shared<Mesh>();
    const Json* indices = fields.List("indices");
    if (!indices || indices->empty() || indices->size() % 3 != 0) {
        throw Error(source + ": \"indices\" must list three vertices per triangle");
    }
    mesh->indices = ReadIndices(*indices, vertexCount, source + ": \"indices\"");
    std::vector<StandIn> levels;
    if (const Json* low = fields.List("lowDetail")) {
        for (size_t i = 0; i < low->size(); ++i) {
            const std::string at = source + ": lowDetail[" + std::to_string(i) + "]";
            AnimationJson item((*low)[i], at);
            const float error = item.Number("error", 0);
            const Json* list = item.List("indices");
            // Unlike the main list, a level's list may be empty; AttachLowDetail then skips it.
            if (!list || list->size() % 3 != 0) {
                throw Error(at + " \"indices\" must list three vertices per triangle");
            }
            levels.push_back({ReadIndices(*list, vertexCount, at + " \"indices\""), error});
            item.RejectUnknown();
        }
    }
    std::optional<std::vector<uint32_t>> shadow;
    if (const Json* list = fields.List("shadow")) {
        if (list->size() % 3 != 0) {
            throw Error(source + ": \"shadow\" must list three vertices per triangle");
        }
        shadow = ReadIndices(*list, vertexCount, source + ": \"shadow\"");
    }
    const Json* colours = fields.List("colors");
    for (size_t i = 0; colours && i < colours->size(); ++i) {
        const Json& run = (*colours)[i];
        // The shape is tested before run[1] is used, so a malformed entry and an unreadable colour
        // both end up as nullopt. The check below then stops at `!colour` without touching run[0]
        // of something that is no list.
        const auto colour = run.is_array() && run.size() == 2 && run[1].is_string()
                                ? TryParseHtmlString(run[1].get<std::string>())
                                : std::nullopt;
        if (!colour || !run[0].is_number_unsigned()) {
            throw Error(source + ": colors[" + std::to_string(i) + "] must be [count, \"#RRGGBB\"], not " +
                        run.dump());
        }
        mesh->colors.insert(mesh->colors.end(), run[0].get<size_t>(), *colour);
    }
    // Also catches a missing list, which leaves no colours at all.
    if (mesh->colors.size() != static_cast<size_t>(vertexCount)) {
        throw Error(source + ": \"colors\" cover " + std::to_string(mesh->colors.size()) + " vertices, not " +
                    std::to_string(vertexCount));
    }
    const Json* clipList = fields.List("clips");
    if (!clipList || clipList->empty()) {
        throw Error(source + ": \"clips\" must be a non-empty list");
    }
    std::map<std::string, TextureUse> textures;
    for (size_t i = 0; i < clipList->size(); ++i) {
        const std::string at = source + ": clips[" + std::to_string(i) + "]";
        AnimationJson item((*clipList)[i], at);
        Clip clip;
        clip.name = item.String("name");
        if (clip.name.empty()) {
            throw Error(at + " needs a \"name\"");
        }
        // A missing value reads as 0 and is refused below, along with 1: a bake has at least a
        // first and a last frame.
        clip.frames = static_cast<int>(item.Number("frames", 0));
        if (clip.frames < 2) {
            throw Error(at + " (" + clip.name + "): \"frames\" must be at least 2");
        }
        // The default of -1 only marks a missing length; 0 is allowed.
        clip.length = item.Number("length", -1);
        if (clip.length < 0) {
            throw Error(at + " (" + clip.name + "): \"length\" must be given and not negative");
        }
        clip.loop = item.Bool("loop", false);
        clip.firstRow = static_cast<int>(item.Number("firstRow", 0));
        const std::string where = at + " (" + clip.name + ")";
        clip.positions = LoadTexture(item.String("positions"), vertexCount, clip.firstRow, clip.frames,
                                     where + " positions", textures);
        clip.normals = LoadTexture(item.String("normals"), vertexCount, clip.firstRow, clip.frames,
                                   where + " normals", textures);
        item.RejectUnknown();
        bake.clips.push_back(std::move(clip));
    }
    // Optional, as Save writes it only for a bake that has its inputs set. The hash is kept as
    // recorded and not compared here.
    if (const Json* recorded = fields.Raw("inputs")) {
        AnimationJson item(*recorded, source + ": inputs");
        bake.inputs = BakeInputs{item.String("template"), item.String("controller"), item.Number("fps", 30),
                                 item.Bool("coarse", false)};
        bake.inputsHash = item.String("hash");
        item.RejectUnknown();
    }
    // Has to wait until every clip has added its frames: clips of 16 and 31 frames sharing a
    // texture need it to be exactly 47 rows high.
    for (const auto& [path, use] : textures) {
        if (use.rowsUsed != use.texture->height()) {
            throw Error(source + ": texture " + path + " has " + std::to_string(use.texture->height()) +
                        " rows, its clips' frames add up to " + std::to_string(use.rowsUsed));
        }
    }
    fields.RejectUnknown();
    // The shader reads every pose from the textures; the mesh keeps the first for culling.
    const Clip& firstClip = bake.clips.front();
    const Image& first = firstClip.positions->pixels();
    const Image& firstNormals = firstClip.normals->pixels();
    for (int v = 0; v < vertexCount; ++v) {
        mesh->positions.push_back(bake.boundsMin +
                                  Decode(first.GetPixel(v, firstClip.firstRow)) * bake.boundsSize);
        const glm::vec3 normal = Decode(firstNormals.GetPixel(v, firstClip.firstRow)) * 2.0f - 1.0f;
        // A normal close to zero has no direction to normalize, so it is replaced with straight
        // up.
        mesh->normals.push_back(glm::length(normal) > 1e-3f ? glm::normalize(normal) : glm::vec3(0, 1, 0));
    }
    // Positions, normals, uvs and colours must all hold `vertexCount` entries before the corners
    // add two to each, or the arrays would no longer line up.
    mesh->uvs.assign(vertexCount, glm::vec2(0.0f));
    AddBoundsCorners(*mesh, bake.boundsMin, bake.boundsSize);
    AttachLowDetail(*mesh, levels, std::move(shadow));
    bake.mesh = std::move(mesh);
    return bake;
}

// The cache is created on the first call and kept for later ones, so callers can share one bake
// and get it as const.
std::shared_ptr<const VertexAnimationBake> VertexAnimationBake::Load(std::string_view resourcePath) {
    static AnimationJson::Cache<VertexAnimationBake> cache;
    return AnimationJson::LoadCached<VertexAnimationBake>(cache, resourcePath, "Baked animation not found: ");
}

}  // namespace Engine
