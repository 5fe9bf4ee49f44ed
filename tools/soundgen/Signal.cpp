/*
 * Does the arithmetic on sampled sound: mixing, level changes, measuring and the final 16-bit
 * form. Samples are interleaved, so channel c of frame f sits at f * channels + c, and the
 * per-channel loops rely on that. Mix builds a signal up, the fades, RemoveDc and NormalizePeak
 * change it in place, and the measuring methods leave it as it is.
 */
#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

// `mono` must have one channel, as each of its samples counts as a frame. Without `wrap` the
// signal grows to hold it. With `wrap` the tail goes round to the start: of 10 frames placed at 95
// in 100, the last five land on 0 to 4.
void Signal::Mix(const Signal& mono, size_t frame, float gain, float pan, bool wrap) {
    if (!wrap && frame + mono.Frames() > Frames()) {
        samples.resize((frame + mono.Frames()) * size_t(channels), 0.0f);
    }
    const size_t frames = Frames();
    if (frames == 0) {
        return;
    }
    // Equal-power pan: the middle gives each side about 0.707 of the gain, and -1 gives it all to
    // the left.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * pi / 4;
    const float left = channels == 2 ? float(std::cos(angle)) * gain : gain;
    const float right = float(std::sin(angle)) * gain;
    for (size_t i = 0; i < mono.samples.size(); ++i) {
        size_t at = frame + i;
        if (at >= frames) {
            at %= frames;
        }
        if (channels == 2) {
            samples[at * 2] += mono.samples[i] * left;
            samples[at * 2 + 1] += mono.samples[i] * right;
        } else {
            samples[at] += mono.samples[i] * left;
        }
    }
}

void Signal::Scale(float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Signal::RemoveDc() {
    for (int channel = 0; channel < channels; ++channel) {
        double sum = 0;
        for (size_t i = size_t(channel); i < samples.size(); i += size_t(channels)) {
            sum += samples[i];
        }
        const auto mean = float(sum / double(std::max<size_t>(Frames(), 1)));
        for (size_t i = size_t(channel); i < samples.size(); i += size_t(channels)) {
            samples[i] -= mean;
        }
    }
}

void Signal::FadeEdges(double inSeconds, double outSeconds) {
    const size_t frames = Frames();
    const auto fadeIn = std::min(frames, size_t(inSeconds * sampleRate));
    const auto fadeOut = std::min(frames, size_t(outSeconds * sampleRate));
    for (size_t i = 0; i < frames; ++i) {
        float gain = 1;
        if (i < fadeIn) {
            gain *= float(i) / float(fadeIn);
        }
        if (i + fadeOut >= frames && fadeOut > 0) {
            // Reaches 0 on the last frame: with 10 frames and a fade of 4, frames 6 to 9 get 0.75,
            // 0.5, 0.25 and 0.
            gain *= float(frames - 1 - i) / float(fadeOut);
        }
        for (int channel = 0; channel < channels; ++channel) {
            samples[i * size_t(channels) + size_t(channel)] *= gain;
        }
    }
}

void Signal::NormalizePeak(float peak) {
    const float current = Peak();
    // A silent signal has no peak to divide by and stays as it is.
    if (current > 0) {
        Scale(peak / current);
    }
}

float Signal::Peak() const {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Signal::Rms() const {
    double sum = 0;
    for (float sample : samples) {
        sum += double(sample) * sample;
    }
    return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
}

float Signal::Mean() const {
    double sum = 0;
    for (float sample : samples) {
        sum += sample;
    }
    return samples.empty() ? 0.0f : float(sum / double(samples.size()));
}

float Signal::LargestStep() const {
    float largest = 0;
    for (size_t i = size_t(channels); i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - size_t(channels)]));
    }
    return largest;
}

// Measures the jump a loop makes from its last frame back to its first, which is heard as a click
// when large.
float Signal::SeamStep() const {
    float largest = 0;
    const size_t last = samples.size() - size_t(channels);
    for (int channel = 0; channel < channels && !samples.empty(); ++channel) {
        largest = std::max(largest, std::abs(samples[size_t(channel)] - samples[last + size_t(channel)]));
    }
    return largest;
}

std::vector<std::int16_t> Signal::ToPcm16() const {
    std::vector<std::int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Clamped first, since louder samples would not fit in 16 bits; 0.5 becomes 16384 and -1
        // becomes -32767.
        pcm[i] = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

}  // namespace SoundGen
