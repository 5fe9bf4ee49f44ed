#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

class Mesh;
class Texture;

// GPU copies of meshes and textures, uploaded on first use and after each revision. Entries whose
// CPU object has gone are freed by Collect; all are freed with the cache (the context must be current).
class GpuResources {
public:
    struct GpuMesh {
        uint32_t vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };

    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    // The GL name of the texture (the white one for null).
    uint32_t Texture(const std::shared_ptr<Engine::Texture>& texture);
    const GpuMesh& Mesh(const std::shared_ptr<const Engine::Mesh>& mesh);
    // The buffer of per-instance data shared by every mesh. Each pass of a frame writes after the
    // one before, so no draw waits on data still being read; the buffer is only reallocated to grow.
    // UploadInstances returns the byte offset its data landed at; BindInstances points attribute
    // locations 4 to 12 of the bound vertex array at the data starting at `byteOffset`.
    void StartInstanceFrame() { instanceCursor = 0; }
    size_t UploadInstances(const void* data, size_t bytes);
    void BindInstances(size_t byteOffset) const;
    void Collect();

private:
    struct TextureEntry {
        std::weak_ptr<Engine::Texture> owner;
        uint32_t name = 0;
    };
    struct MeshEntry {
        std::weak_ptr<const Engine::Mesh> owner;
        GpuMesh gpu;
    };
    void Upload(Engine::Texture& texture, uint32_t name);
    void Upload(const Engine::Mesh& mesh, GpuMesh& gpu);
    static void Free(const GpuMesh& gpu);

    std::unordered_map<uint32_t, TextureEntry> textures;
    std::unordered_map<uint32_t, MeshEntry> meshes;
    uint32_t nextMeshHandle = 1;
    uint32_t instances = 0;
    size_t instanceCapacity = 0, instanceCursor = 0;
};

}  // namespace Engine
