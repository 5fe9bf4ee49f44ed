#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine {

class Texture;

// One GPU texture that holds the interface's small pictures and texts side by side, so a whole
// canvas samples one texture and draws in one call. Pictures are packed in shelves with a border of
// repeated edge texels; when the atlas is full it starts over and repacks what is still in use.
class UIAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kLargest = 512;  // bigger pictures keep their own texture

    UIAtlas();
    ~UIAtlas();
    UIAtlas(const UIAtlas&) = delete;
    UIAtlas& operator=(const UIAtlas&) = delete;

    // Where the texture sits in the atlas (uv offset and scale), uploading it when new or changed;
    // none when it does not belong in the atlas.
    std::optional<glm::vec4> Place(const std::shared_ptr<Texture>& texture);
    uint32_t texture() const { return name; }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        glm::ivec2 origin;  // inside the border
        glm::ivec2 size;
        uint64_t revision;
    };
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    void Upload(const Texture& texture, glm::ivec2 origin);

    uint32_t name = 0;
    std::unordered_map<const Texture*, Entry> entries;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};

}  // namespace Engine
