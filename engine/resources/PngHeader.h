#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// What a PNG file says about itself before any pixel is decoded: its size and form, from the
// signature and the chunk list. Files the decoder would misread are refused here.
struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;
    bool interlaced = false;
    size_t imageDataBytes = 0;  // compressed, over all IDAT chunks

    // Bytes of the filtered rows the image data must inflate to (each pass of an interlaced
    // image is a little larger, never twice).
    size_t RawBytes() const;

    // None with `error` filled when the bytes are not a whole PNG: no signature, IHDR not first,
    // a bad size or form, a chunk that runs past the end, no image data, no end chunk, or an
    // empty first IDAT chunk (the decoder would copy from a null buffer).
    static std::optional<PngHeader> Read(std::span<const uint8_t> bytes, std::string& error);
};

}  // namespace Engine
