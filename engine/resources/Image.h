#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

    // Returns none and fills `error` when the file is missing or not a readable image.
    static std::optional<Image> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
    // Writes atomically enough for tools: returns false and fills `error` on failure.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
};

}  // namespace Engine
