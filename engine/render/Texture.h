#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/Image.h"

namespace Engine {

// Pixels on the CPU side; the renderer uploads them to the GPU on first use and again after
// MarkDirty. Game and UI code never touch the GPU handle.
class Texture {
public:
    explicit Texture(Image pixels, std::string debugName = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return image.width; }
    int height() const { return image.height; }
    const Image& pixels() const { return image; }
    Image& MutablePixels() {
        MarkDirty();
        return image;
    }
    void MarkDirty() { ++revision; }
    const std::string& name() const { return label; }

    // A 1x1 white texture; and a magenta checker shown where a texture is missing.
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> MissingPlaceholder();
    // Loads "Images/..." by resource path; a missing file is logged once and gives the placeholder.
    static std::shared_ptr<Texture> Load(const std::string& resourcePath);

    // Renderer bookkeeping.
    uint32_t gpuHandle = 0;
    uint64_t gpuRevision = 0;
    uint64_t revision = 1;

private:
    Image image;
    std::string label;
};

}  // namespace Engine
