/*
 * Walks the chunks of a PNG held in memory and gathers its size, pixel format and amount of
 * compressed data without inflating anything. Read checks that a chunk fits in the buffer before
 * looking inside it, wants the header first and stops at the end chunk; checksums are stepped
 * over, not compared. RawBytes later works out the unpacked size from the stored format, using the
 * same channel table that Read uses to reject unknown colour types.
 */
#include "engine/resources/PngHeader.h"

#include <array>
#include <cstring>

namespace Engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Chunk lengths are at most 2^31 - 1 bytes.
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFFu;

// Bytes are widened before shifting, so a first byte of 0x80 or more does not overflow a signed
// int. 00 00 01 2C gives 300.
uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Samples per pixel: grey and palette index 1, RGB 3, grey with alpha 2, RGBA 4. Zero marks an
// unknown type, which Read relies on.
int Channels(int colorType) {
    switch (colorType) {
        case 0:
        case 3:
            return 1;
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 0;
    }
}

// Expects a colour type that Channels knows; the default case then covers 2, 4 and 6.
bool ValidDepth(int colorType, int depth) {
    switch (colorType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        default:
            return depth == 8 || depth == 16;
    }
}

bool IsType(const uint8_t* p, const char* type) {
    return std::memcmp(p, type, 4) == 0;
}

}  // namespace

// A row is one filter byte plus its pixels rounded up to whole bytes. At 10 pixels of 1 bit that
// is 1 + 2 = 3 bytes, so 5 rows need 15.
size_t PngHeader::RawBytes() const {
    const size_t bitsPerPixel = static_cast<size_t>(Channels(colorType)) * static_cast<size_t>(bitDepth);
    return static_cast<size_t>(height) * (1 + (static_cast<size_t>(width) * bitsPerPixel + 7) / 8);
}

std::optional<PngHeader> PngHeader::Read(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < kSignature.size() ||
        std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
        error = "not a PNG file";
        return std::nullopt;
    }
    PngHeader header;
    bool sawHeader = false;
    bool sawData = false;
    size_t at = kSignature.size();
    while (true) {
        // Length, type, data, CRC.
        if (bytes.size() - at < 12) {
            error = "the PNG file ends before its end chunk";
            return std::nullopt;
        }
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t length = BigEndian32(chunk);
        // The check above leaves at least 12 bytes, so the subtraction cannot wrap. With 20 bytes
        // left, the data may be at most 8 long.
        if (length > kMaxChunkLength || length > bytes.size() - at - 12) {
            error = "a PNG chunk runs past the end of the file";
            return std::nullopt;
        }
        const uint8_t* type = chunk + 4;
        const uint8_t* data = chunk + 8;
        if (!sawHeader) {
            // The exact length of 13 is what makes reading data[0] to data[12] below stay in
            // bounds.
            if (!IsType(type, "IHDR") || length != 13) {
                error = "the PNG file does not start with its header chunk";
                return std::nullopt;
            }
            sawHeader = true;
            header.width = BigEndian32(data);
            header.height = BigEndian32(data + 4);
            header.bitDepth = data[8];
            header.colorType = data[9];
            header.interlaced = data[12] == 1;
            if (header.width == 0 || header.height == 0) {
                error = "the PNG image has no pixels";
                return std::nullopt;
            }
            if (Channels(header.colorType) == 0 || !ValidDepth(header.colorType, header.bitDepth) ||
                data[10] != 0 || data[11] != 0 || data[12] > 1) {
                error = "the PNG header names an unknown pixel format";
                return std::nullopt;
            }
        } else if (IsType(type, "IDAT")) {
            if (length == 0 && !sawData) {
                error = "the PNG image data starts with an empty chunk";
                return std::nullopt;
            }
            sawData = true;
            // Cannot overflow, since the chunks counted all lie within the buffer.
            header.imageDataBytes += length;
        } else if (IsType(type, "IEND")) {
            if (!sawData) {
                error = "the PNG file has no image data";
                return std::nullopt;
            }
            return header;
        }
        // The 12 covers length, type and CRC. Other chunks, such as a palette, are skipped unread,
        // and the step is never zero, so the walk ends.
        at += 12 + static_cast<size_t>(length);
    }
}

}  // namespace Engine
