/*
 * Reads the header facts of a PCM WAV file and writes 16-bit PCM ones. ReadInfo walks the RIFF
 * chunks in file order, takes the layout from "fmt " and ends at the first "data" chunk, so the
 * format must come first. Write puts out one fixed header followed by the samples. Multi-byte
 * fields pass through helpers that take or give the lowest byte first, so the host's byte order
 * does not matter.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <string_view>

namespace Engine {

namespace {
std::uint32_t ReadU32(const unsigned char* bytes) {
    // Each byte is widened before its shift; as a plain int, a top byte of 128 or more shifted by
    // 24 would not fit.
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

std::uint16_t ReadU16(const unsigned char* bytes) {
    return std::uint16_t(bytes[0] | bytes[1] << 8);
}

void PutU32(std::ofstream& out, std::uint32_t value) {
    const std::array<char, 4> bytes{char(value & 0xff), char(value >> 8 & 0xff), char(value >> 16 & 0xff),
                                    char(value >> 24 & 0xff)};
    out.write(bytes.data(), bytes.size());
}

void PutU16(std::ofstream& out, std::uint16_t value) {
    const std::array<char, 2> bytes{char(value & 0xff), char(value >> 8 & 0xff)};
    out.write(bytes.data(), bytes.size());
}

// Compares exactly four bytes, so `tag` must have at least four characters; the trailing space in
// "fmt " counts.
bool Is(const unsigned char* bytes, std::string_view tag) {
    return std::memcmp(bytes, tag.data(), 4) == 0;
}
}  // namespace

std::optional<WavFile> WavFile::ReadInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || !Is(riff, "RIFF") || !Is(riff + 8, "WAVE")) {
        return std::nullopt;
    }
    WavFile info;
    bool haveFormat = false;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::uint32_t size = ReadU32(chunk + 4);
        if (Is(chunk, "fmt ")) {
            unsigned char format[16];
            if (size < sizeof format || !in.read(reinterpret_cast<char*>(format), sizeof format)) {
                return std::nullopt;
            }
            if (ReadU16(format) != 1) {
                return std::nullopt;  // only plain PCM
            }
            info.channels = ReadU16(format + 2);
            info.sampleRate = int(ReadU32(format + 4));
            info.bitsPerSample = ReadU16(format + 14);
            // Whole-byte samples and at least one channel keep the frame size used for "data"
            // above zero, so the division there is defined.
            haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample % 8 == 0 &&
                         info.bitsPerSample > 0;
            // Skips what is left of the chunk, plus the pad byte that follows an odd size: size 18
            // skips 2 bytes, size 17 skips 1 + 1.
            in.seekg(std::streamoff(size - sizeof format + (size & 1)), std::ios::cur);
        } else if (Is(chunk, "data")) {
            if (!haveFormat) {
                return std::nullopt;
            }
            const std::uint64_t frameBytes = std::uint64_t(info.channels) * (info.bitsPerSample / 8);
            const auto start = in.tellg();
            // Measures the bytes really present after the chunk header. The position is not
            // restored, since both outcomes return.
            in.seekg(0, std::ios::end);
            const auto available = std::uint64_t(in.tellg() - start);
            if (available < size) {
                return std::nullopt;  // truncated
            }
            // Integer division drops a partial last frame: 10 bytes of 16-bit stereo, 4 bytes a
            // frame, give 2 frames.
            info.frameCount = size / frameBytes;
            return info;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

bool WavFile::Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                    int sampleRate, int channels) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36. Three samples give 36 + 6 = 42.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, std::uint16_t(channels));
    PutU32(out, std::uint32_t(sampleRate));
    PutU32(out, std::uint32_t(sampleRate * channels * 2));
    PutU16(out, std::uint16_t(channels * 2));
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (std::int16_t sample : samples) {
        PutU16(out, std::uint16_t(sample));
    }
    // Flushing first lets a failure of the buffered writes show in the result.
    return bool(out.flush());
}

}  // namespace Engine
