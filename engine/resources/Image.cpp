/*
 * Turns PNG files into RGBA8 pixels and back through the stb libraries, whose loader allocates
 * through the limited functions here. Loading measures the file, reads it whole and passes the
 * bytes to the memory decoder, which lets PngHeader check the chunks and the size before stb sees
 * them. The declared size then sets a per-thread allocation limit that holds for that one decode
 * and is lifted right after it. The allocator macros must come before the stb headers, because the
 * implementation is compiled here.
 */
#include "engine/resources/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "engine/resources/PngHeader.h"

namespace {
// No single buffer of one decode may exceed this; set from the file's header before decoding, so
// image data that inflates far past the size it declares fails instead of exhausting memory.
thread_local size_t decodeBufferLimit = std::numeric_limits<size_t>::max();
// Tells a refused allocation apart from damaged data, since stb returns null for both.
thread_local bool decodeBufferRefused = false;

bool OverLimit(size_t bytes) {
    if (bytes > decodeBufferLimit) {
        decodeBufferRefused = true;
        return true;
    }
    return false;
}

// A null return sends stb down its out-of-memory path. The limit applies to one request at a time,
// not to the sum of them.
void* LimitedMalloc(size_t bytes) {
    return OverLimit(bytes) ? nullptr : std::malloc(bytes);
}

// A refused block stays allocated and unchanged, as after a failed realloc, so its holder must
// still free it.
void* LimitedRealloc(void* block, size_t bytes) {
    return OverLimit(bytes) ? nullptr : std::realloc(block, bytes);
}
}  // namespace

// stb accepts these three only as a set, and std::free matches the malloc and realloc used above.
#define STBI_MALLOC(bytes) LimitedMalloc(bytes)
#define STBI_REALLOC(block, bytes) LimitedRealloc(block, bytes)
#define STBI_FREE(block) std::free(block)
// PNG is the only picture format the game ships; other decoders would accept stray files.
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

namespace {
// Clamps before scaling, so 1.7 gives 255 and -0.2 gives 0; 0.5 becomes 127.5 and rounds to 128.
// fmax drops a NaN in favour of 0.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f));
}
}  // namespace

// Neither side may be negative, as the size is computed in size_t. A 2 x 3 image takes 24 bytes.
Image::Image(int w, int h, Color fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            SetPixel(x, y, fill);
        }
    }
}

// The caller keeps x and y inside the image; there is no range check. In an image 10 wide, pixel
// (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
Color Image::GetPixel(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color color) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& file, std::string* error, int maxSide) {
    auto fail = [&](const std::string& reason) -> std::optional<Image> {
        if (error) {
            *error = reason;
        }
        return std::nullopt;
    };
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        return fail("cannot read " + file.string());
    }
    // Stored without compression and in 16-bit colour, an image of the largest size is about
    // 8 bytes a pixel; a longer file is not one the game would draw.
    const auto side = static_cast<uintmax_t>(std::max(maxSide, 1));
    // Checked before the buffer is allocated. With maxSide 4096 the cap is 16,777,216 * 9 + 65,536
    // = 151,060,480 bytes.
    if (size > side * side * 9 + 65536) {
        return fail("the file of " + std::to_string(size) + " bytes is too long for an image of at most " +
                    std::to_string(maxSide) + " x " + std::to_string(maxSide));
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(file, std::ios::binary);
    // Also fails when the file has become shorter since it was measured.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return fail("cannot read " + file.string());
    }
    return DecodePng(bytes, error, maxSide);
}

std::optional<Image> Image::DecodePng(std::span<const uint8_t> bytes, std::string* error, int maxSide) {
    std::string reason;
    auto header = PngHeader::Read(bytes, reason);
    if (header &&
        (header->width > static_cast<uint32_t>(maxSide) || header->height > static_cast<uint32_t>(maxSide))) {
        reason = "the image is " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                 ", larger than the " + std::to_string(maxSide) + " x " + std::to_string(maxSide) +
                 " allowed";
        header.reset();
    }
    // stb takes the length as an int, so a longer buffer could not be passed to it whole.
    if (header && bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        reason = "the file is too long";
        header.reset();
    }
    if (!header) {
        if (error) {
            *error = reason;
        }
        return std::nullopt;
    }
    const size_t width = header->width;
    const size_t height = header->height;
    // Room for the compressed data, the inflated rows and the widest pixel buffer, each twice over
    // as the decoder grows its buffers by doubling.
    decodeBufferRefused = false;
    // For 100 x 50 pixels of 8-bit RGBA with 1,000 compressed bytes, RawBytes is 50 * 401 =
    // 20,050, so the limit is 42,100 + 40,000 + 65,536 = 147,636 bytes.
    decodeBufferLimit = 2 * (header->imageDataBytes + header->RawBytes()) + width * height * 8 + 65536;
    int w = 0, h = 0, channels = 0;
    // PNG stores the top row first, while Image keeps the bottom row first.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 makes stb expand any source format to RGBA; channels receives the file's own
    // count and is not used.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    // Lifted before either outcome is handled, so later stb allocations on this thread are not
    // held to this image's size.
    decodeBufferLimit = std::numeric_limits<size_t>::max();
    if (!data) {
        if (error) {
            *error = decodeBufferRefused
                         ? "the image data inflates to more than its " + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels need"
                         : "the PNG file is damaged (" +
                               std::string(stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")";
        }
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    // The pixels are copied because stb owns its buffer, which is released next.
    image.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

// Rows are flipped back on writing, so a saved image reloads the same way up. The last argument of
// the write is the row stride in bytes.
bool Image::SavePng(const std::filesystem::path& file, std::string* error) const {
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) {
            *error = "cannot write " + file.string();
        }
        return false;
    }
    return true;
}

}  // namespace Engine
