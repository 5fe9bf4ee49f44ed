/*
 * Keeps GL copies of textures and meshes, and one buffer that takes the instance data of
 * successive draws. Texture and Mesh find an entry through the handle stored on the source object,
 * create it if it is not theirs, and upload again when the source's revision has moved on. Entries
 * hold their sources weakly, so dropping a source frees nothing in GL until Collect or the
 * destructor runs. UploadInstances returns the offset that BindInstances takes. Every method that
 * calls GL, the destructor included, needs the context to be current.
 */
#include "engine/render/GpuResources.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/InstanceData.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// The interleaved layout of the vertex buffer; the attribute pointers set in Mesh() must follow
// any change here. As a float, `source` is exact up to index 16777216.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    uint8_t color[4];
    float source;  // index in the mesh
};

// Adding 0.5 rounds to nearest where the cast alone would cut off: 0.5 becomes 127.5, then 128.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

GLint WrapOf(Texture::Wrap wrap) {
    switch (wrap) {
        case Texture::Wrap::Repeat:
            return GL_REPEAT;
        case Texture::Wrap::Mirror:
            return GL_MIRRORED_REPEAT;
        case Texture::Wrap::Clamp:
            break;
    }
    return GL_CLAMP_TO_EDGE;
}

}  // namespace

// Writes into whichever vertex array is bound, so the caller binds the mesh's first. Starting the
// pointers at `byteOffset` makes instance 0 of the draw the first one of that batch.
void GpuResources::BindInstances(size_t byteOffset) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    const auto at = [byteOffset](size_t offset) { return reinterpret_cast<void*>(byteOffset + offset); };
    // A matrix attribute takes one location per column: 4 to 7 for the model, 8 to 10 for the
    // normal matrix. The divisor of 1 advances them once per instance instead of once per vertex.
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(InstanceData, model) + sizeof(glm::vec4) * column));
        glVertexAttribDivisor(4 + column, 1);
    }
    for (int column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(8 + column);
        glVertexAttribPointer(8 + column, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(InstanceData, normal) + sizeof(glm::vec3) * column));
        glVertexAttribDivisor(8 + column, 1);
    }
    glEnableVertexAttribArray(11);
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, color)));
    glVertexAttribDivisor(11, 1);
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, params)));
    glVertexAttribDivisor(12, 1);
}

size_t GpuResources::UploadInstances(const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // With a capacity of 1000, the cursor at 900 and 300 bytes to add, the buffer grows to 2000
    // and the data still lands at 900. The new storage does not take over earlier contents, so a
    // batch must be drawn before the next upload; draws already issued keep the old storage.
    if (instanceCursor + bytes > instanceCapacity) {
        instanceCapacity = std::max(instanceCapacity * 2, instanceCursor + bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    const size_t at = instanceCursor;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
    instanceCursor += bytes;
    return at;
}

GpuResources::GpuResources() {
    // Only a name so far; the first UploadInstances gives it storage.
    glGenBuffers(1, &instances);
}

GpuResources::~GpuResources() {
    for (auto& [name, entry] : textures) {
        glDeleteTextures(1, &name);
        if (auto alive = entry.owner.lock()) {
            // The source outlives this context, so its handle must not go on naming a deleted
            // object.
            alive->gpuHandle = 0;
        }
    }
    for (auto& [handle, entry] : meshes) {
        Free(entry.gpu);
        if (auto alive = entry.owner.lock()) {
            alive->gpuHandle = 0;
        }
    }
    glDeleteBuffers(1, &instances);
}

// A null texture draws as white. An upload leaves the texture bound on the active unit but a cache
// hit binds nothing, so callers must bind the returned name themselves.
uint32_t GpuResources::Texture(const std::shared_ptr<Engine::Texture>& texture) {
    const auto& source = texture ? texture : Engine::Texture::White();
    auto found = textures.find(source->gpuHandle);
    // A handle from another context (or a recycled address) is not ours: upload afresh.
    if (found == textures.end() || found->second.owner.lock() != source) {
        GLuint name = 0;
        glGenTextures(1, &name);
        source->gpuHandle = name;
        // Forces the upload below, provided the source's own revision is not 0.
        source->gpuRevision = 0;
        found = textures.insert_or_assign(name, TextureEntry{source, name}).first;
    }
    if (source->gpuRevision != source->revision) {
        Upload(*source, found->second.name);
        source->gpuRevision = source->revision;
    }
    return found->second.name;
}

void GpuResources::Upload(Engine::Texture& texture, uint32_t name) {
    glBindTexture(GL_TEXTURE_2D, name);
    const Image& image = texture.pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An empty image passes null, which allocates the storage but leaves its contents undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.empty() ? nullptr : image.rgba.data());
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so the filter has to
    // be set. Filter and wrap are applied only here: a change to either shows once the revision
    // changes.
    const GLint filter = texture.filter == Engine::Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.wrap));
}

// `mesh` must not be null. The vertex array is set up once, and later revisions only refill its
// buffers.
const GpuResources::GpuMesh& GpuResources::Mesh(const std::shared_ptr<const Engine::Mesh>& mesh) {
    const Engine::Mesh& source = *mesh;
    auto found = meshes.find(source.gpuHandle);
    if (found == meshes.end() || found->second.owner.lock() != mesh) {
        MeshEntry entry{mesh, {}};
        glGenVertexArrays(1, &entry.gpu.vao);
        glGenBuffers(1, &entry.gpu.vertexBuffer);
        glGenBuffers(1, &entry.gpu.indexBuffer);
        glBindVertexArray(entry.gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.vertexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(13);
        glVertexAttribPointer(13, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, source)));
        // The index buffer binding is part of the vertex array, so this must happen while that is
        // bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.gpu.indexBuffer);
        // Rebinding GL_ARRAY_BUFFER here leaves the pointers above alone, as each recorded its
        // buffer when it was set.
        BindInstances(0);
        glBindVertexArray(0);
        // A running counter, not a GL name, so handles are not reused within this object.
        source.gpuHandle = nextMeshHandle++;
        source.gpuRevision = 0;
        found = meshes.insert_or_assign(source.gpuHandle, std::move(entry)).first;
    }
    if (source.gpuRevision != source.revision) {
        Upload(source, found->second.gpu);
        source.gpuRevision = source.revision;
    }
    return found->second.gpu;
}

// Only the vertices the triangles use go up, in the order they are first used: the rasteriser shades
// every vertex between the lowest and the highest index of a draw, so a stand-in over some of its
// mesh's vertices would pay for all of them. Each keeps its index in the mesh for the baked clips.
void GpuResources::Upload(const Engine::Mesh& mesh, GpuMesh& gpu) {
    constexpr uint32_t unused = ~0u;
    // Maps a mesh index to its place in the packed buffer; `order` is the way back.
    std::vector<uint32_t> slot(mesh.positions.size(), unused);
    std::vector<uint32_t> order, indices;
    order.reserve(mesh.positions.size());
    indices.reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t* corner = &mesh.indices[t];
        // A triangle naming a vertex the mesh lacks is left out rather than read past the buffer.
        if (std::max({corner[0], corner[1], corner[2]}) >= slot.size()) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            // Triangles 5 2 9 and 5 9 4 give the order 5, 2, 9, 4 and the indices 0 1 2 and 0 2 3.
            if (slot[corner[k]] == unused) {
                slot[corner[k]] = static_cast<uint32_t>(order.size());
                order.push_back(corner[k]);
            }
            indices.push_back(slot[corner[k]]);
        }
    }
    std::vector<Vertex> vertices(order.size());
    for (size_t k = 0; k < vertices.size(); ++k) {
        const size_t i = order[k];
        Vertex& v = vertices[k];
        v.source = static_cast<float>(i);
        v.position = mesh.positions[i];
        // Attribute arrays may be shorter than the positions; the rest get an upward normal, zero
        // uv and white.
        v.normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        v.color[0] = ToByte(c.r);
        v.color[1] = ToByte(c.g);
        v.color[2] = ToByte(c.b);
        v.color[3] = ToByte(c.a);
    }
    // Binding the vertex array also selects this mesh's index buffer for the second glBufferData.
    // Both buffers keep their names, so the attribute pointers stay valid.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Counts what was uploaded, which is less than the mesh's own index count when triangles were
    // left out.
    gpu.indexCount = static_cast<int>(indices.size());
}

void GpuResources::Free(const GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

// Frees the GL objects whose source is gone. No handle needs resetting, since no source is left to
// hold it.
void GpuResources::Collect() {
    std::erase_if(textures, [](auto& item) {
        if (!item.second.owner.expired()) {
            return false;
        }
        glDeleteTextures(1, &item.second.name);
        return true;
    });
    std::erase_if(meshes, [](auto& item) {
        if (!item.second.owner.expired()) {
            return false;
        }
        Free(item.second.gpu);
        return true;
    });
}

}  // namespace Engine
