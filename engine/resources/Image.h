#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// RGBA8 pixels with row 0 at the bottom, as terrain readers and textures expect.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color fill = Color::clear());

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    // The largest picture side the game decodes; anything larger is taken for a broken file.
    static constexpr int kMaxSide = 4096;

    // Returns none and fills `error` when the file is missing, not a PNG, wider or taller than
    // `maxSide`, or damaged. The size is checked before any pixel is decoded.
    static std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error = nullptr,
                                        int maxSide = kMaxSide);
    // The same for a PNG file already in memory.
    static std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                          int maxSide = kMaxSide);
    // Writes atomically enough for tools: returns false and fills `error` on failure.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
};

}  // namespace Engine
