#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SoundGen {

constexpr int sampleRate = 22050;
constexpr double pi = 3.14159265358979323846;

// A mono or interleaved-stereo run of float samples with the few operations clips need.
class Signal {
public:
    Signal() = default;
    Signal(size_t frames, int channels) : channels(channels), samples(frames * size_t(channels), 0.0f) {}

    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / size_t(channels); }
    // Mixes a mono signal in at `frame`, panned (-1 left .. 1 right) on stereo. A tail that runs
    // past the end lengthens the signal, or with `wrap` continues at the start, which keeps loops
    // seamless.
    void Mix(const Signal& mono, size_t frame, float gain = 1, float pan = 0, bool wrap = false);
    void Scale(float gain);
    void RemoveDc();
    void FadeEdges(double inSeconds, double outSeconds);
    void NormalizePeak(float peak);

    float Peak() const;
    float Rms() const;
    float Mean() const;
    // The largest jump between two neighbouring frames of one channel, and the jump from the
    // last frame back to the first (what a loop plays at its seam).
    float LargestStep() const;
    float SeamStep() const;

    std::vector<std::int16_t> ToPcm16() const;
};

}  // namespace SoundGen
