#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

// Uncompressed PCM WAV files: the header facts the null backend needs, and 16-bit writing for the
// clip generator.
class WavFile {
public:
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::uint64_t frameCount = 0;

    double LengthSeconds() const { return sampleRate > 0 ? double(frameCount) / sampleRate : 0.0; }

    // None when the file is missing, truncated or not PCM.
    static std::optional<WavFile> ReadInfo(const std::filesystem::path& file);
    // `samples` are interleaved when `channels` > 1. Returns false when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate, int channels);
};

}  // namespace Engine
