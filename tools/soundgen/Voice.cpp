/*
 * Synthesises single mono notes sample by sample. A voice takes a zeroed buffer from Blank, fills
 * it from oscillators, filtered noise or both, and passes it to Finish, which fades the edges so
 * that cutting the note off doesn't click. Marimba, Xylophone and Block are built on Struck. The
 * noise-based voices draw from one shared generator, so their exact samples depend on which noise
 * voices ran before them.
 */
#include "tools/soundgen/Voice.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace SoundGen {

namespace {
// 9922.5 Hz, a little under the 11025 Hz limit that this sample rate can represent. Tones above
// that limit would fold back as false lower pitches.
constexpr double nyquistGuard = 0.45 * sampleRate;

// Deterministic so every run renders byte-identical clips.
float Noise() {
    // The state lives for the whole run. One extra draw shifts the noise in everything rendered
    // afterwards.
    static std::minstd_rand generator(20240611);
    static std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    return spread(generator);
}

Signal Blank(double seconds) {
    // A negative length counts as zero, since converting a negative number to size_t would be
    // undefined.
    return Signal(size_t(std::max(seconds, 0.0) * sampleRate), 1);
}

void Finish(Signal& note, double attack = 0.002, double release = 0.01) {
    note.FadeEdges(attack, release);
}
}  // namespace

double Voice::NoteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Signal Voice::Struck(double frequency, double seconds, std::initializer_list<Partial> partials) {
    Signal note = Blank(seconds);
    for (const Partial& partial : partials) {
        const double hz = frequency * partial.ratio;
        // Partials may come in any order, so a too-high one is skipped and the rest still sound. A
        // marimba's 9.9 partial is dropped at 1046.5 Hz, where it would reach about 10360 Hz.
        if (hz >= nyquistGuard) {
            continue;
        }
        const double step = 2 * pi * hz / sampleRate;
        for (size_t i = 0; i < note.samples.size(); ++i) {
            const double t = double(i) / sampleRate;
            note.samples[i] +=
                float(partial.level * std::exp(-t / partial.decay) * std::sin(step * double(i)));
        }
    }
    Finish(note);
    return note;
}

Signal Voice::Marimba(double frequency, double seconds) {
    // Low bars ring longer than high ones.
    const double ring = std::clamp(0.55 * std::sqrt(440.0 / frequency), 0.18, 1.2);
    Signal note = Struck(frequency, seconds, {{1, 1, ring}, {4, 0.22, ring / 5}, {9.9, 0.06, ring / 12}});
    // The noise burst of the stroke covers 88 samples, or the whole note if that is shorter.
    const size_t mallet = std::min(note.samples.size(), size_t(0.004 * sampleRate));
    float previous = 0;
    for (size_t i = 0; i < mallet; ++i) {
        previous += 0.3f * (Noise() - previous);
        note.samples[i] += 0.15f * previous * float(1.0 - double(i) / double(mallet));
    }
    // Struck has already faded the note, but the burst was added afterwards and needs an attack
    // fade of its own.
    Finish(note, 0.001);
    return note;
}

Signal Voice::Xylophone(double frequency, double seconds) {
    return Struck(frequency, seconds, {{1, 1, 0.32}, {3, 0.3, 0.1}, {6.1, 0.1, 0.04}});
}

Signal Voice::Bell(double frequency, double seconds, double ratio, double index) {
    Signal note = Blank(seconds);
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        // The modulation dies away faster than the loudness (0.15 against 0.45 seconds), so a
        // bright strike settles into a nearly pure sine.
        const double depth = index * std::exp(-t / 0.15);
        const double modulator = depth * std::sin(2 * pi * frequency * ratio * t);
        note.samples[i] = float(std::exp(-t / 0.45) * std::sin(2 * pi * frequency * t + modulator));
    }
    Finish(note);
    return note;
}

Signal Voice::Bass(double frequency, double seconds) {
    Signal note = Blank(seconds);
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        // The level sinks to 0.55 and stays there, so the note is held for its full length and
        // ends through the release in Finish.
        const double body = 0.55 + 0.45 * std::exp(-t / 0.12);
        const double bite = std::exp(-t / 0.05);
        const double phase = 2 * pi * frequency * t;
        const double wave =
            std::sin(phase) + 0.3 * bite * std::sin(2 * phase) + 0.12 * bite * std::sin(3 * phase);
        // tanh rounds off the peaks for warmth; dividing by tanh(1.3) maps a wave value of 1 back
        // to 1.
        note.samples[i] = float(body * std::tanh(1.3 * wave) / std::tanh(1.3));
    }
    Finish(note, 0.004, 0.04);
    return note;
}

Signal Voice::Pluck(double frequency, double seconds, double brightness) {
    Signal note = Blank(seconds);
    // One trip around the delay line is one period in whole samples: 440 Hz gives 50. At least two
    // are needed so that each cell has a different neighbour to average with.
    const auto period = std::max<size_t>(2, size_t(std::lround(sampleRate / frequency)));
    std::vector<float> line(period);
    float previous = 0;
    for (float& sample : line) {
        // Smooths the starting noise; a lower brightness follows it more slowly and gives a duller
        // pluck.
        previous += float(brightness) * (Noise() - previous);
        sample = previous;
    }
    size_t at = 0;
    for (float& sample : note.samples) {
        const size_t next = (at + 1) % period;
        const float out = line[at];
        // Averaging neighbours on each pass wears down high harmonics first, as on a real string,
        // and 0.996 lets the whole tone die away.
        line[at] = 0.996f * 0.5f * (line[at] + line[next]);
        sample = out;
        at = next;
    }
    // The random start has a nonzero mean that the averaging preserves. It must go before Finish,
    // because shifting the samples later would lift the faded edges off zero.
    note.RemoveDc();
    Finish(note, 0.002, 0.03);
    return note;
}

Signal Voice::Pad(double frequency, double seconds) {
    Signal note = Blank(seconds);
    // Two copies slightly apart beat slowly: at 440 Hz they sound at 438.9 and 441.1, about 2.2
    // beats a second.
    for (double detune : {-0.0025, 0.0025}) {
        for (int harmonic = 1; harmonic <= 6; ++harmonic) {
            const double hz = frequency * harmonic * (1 + detune);
            if (hz >= nyquistGuard) {
                // Harmonics only rise, so the remaining ones would be too high as well.
                break;
            }
            const double level = 0.5 / std::pow(harmonic, 1.6);
            for (size_t i = 0; i < note.samples.size(); ++i) {
                // Adding the harmonic number staggers the starting phases, so the peaks don't all
                // line up.
                note.samples[i] += float(level * std::sin(2 * pi * hz * double(i) / sampleRate + harmonic));
            }
        }
    }
    // Short notes get proportionally shorter fades: 0.3 seconds gives 0.1 in and 0.15 out, which
    // don't overlap.
    Finish(note, std::min(0.25, seconds / 3), std::min(0.35, seconds / 2));
    return note;
}

Signal Voice::Kick(double seconds) {
    Signal note = Blank(seconds);
    double phase = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        // Falls quickly from 158 Hz towards 48 Hz, which makes the thump.
        const double hz = 48 + 110 * std::exp(-t / 0.035);
        phase += 2 * pi * hz / sampleRate;
        note.samples[i] = float(std::exp(-t / 0.11) * std::sin(phase));
    }
    Finish(note, 0.001, 0.02);
    return note;
}

Signal Voice::Snare(double seconds) {
    Signal note = Blank(seconds);
    float low = 0;
    float previous = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        const float white = Noise();
        low += 0.35f * (white - low);
        const float bright = white - low;  // high-passed noise
        previous += 0.6f * (bright - previous);
        const double tone = 0.5 * std::exp(-t / 0.03) * std::sin(2 * pi * 190 * t);
        note.samples[i] = float(0.8 * std::exp(-t / 0.05) * previous + tone);
    }
    Finish(note, 0.001, 0.02);
    return note;
}

Signal Voice::Shaker(double seconds) {
    Signal note = Blank(seconds);
    float low = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        const float white = Noise();
        low += 0.5f * (white - low);
        // Swells over the first 6 milliseconds instead of starting with a hard hit.
        const double rise = std::min(1.0, t / 0.006);
        note.samples[i] = float(rise * std::exp(-t / 0.018) * (white - low));
    }
    Finish(note, 0.001, 0.01);
    return note;
}

Signal Voice::Block(double frequency, double seconds) {
    return Struck(frequency, seconds, {{1, 1, 0.025}, {2.76, 0.4, 0.012}});
}

Signal Voice::Glide(double fromHz, double toHz, double seconds, double decay, double wobbleHz,
                    double wobbleDepth) {
    Signal note = Blank(seconds);
    double phase = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double progress = t / seconds;
        // Equal times give equal pitch ratios: halfway from 420 to 130 Hz it is about 234 Hz, the
        // geometric mean. Both ends must be positive.
        double hz = fromHz * std::pow(toHz / fromHz, progress);
        hz *= 1 + wobbleDepth * std::sin(2 * pi * wobbleHz * t);
        phase += 2 * pi * std::min(hz, nyquistGuard) / sampleRate;
        note.samples[i] = float(std::exp(-t / decay) * std::sin(phase));
    }
    Finish(note, 0.003, 0.02);
    return note;
}

Signal Voice::Swish(double fromHz, double toHz, double seconds, double resonance) {
    Signal note = Blank(seconds);
    double low = 0;
    double band = 0;
    // The floor on resonance avoids a division by zero and keeps the damping at 2 or less.
    const double damping = 1 / std::max(resonance, 0.5);
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double progress = double(i) / double(note.samples.size());
        const double hz = fromHz * std::pow(toHz / fromHz, progress);
        // The centre is capped near 4961 Hz, which holds f to about 1.3; this kind of filter
        // becomes unstable as f grows.
        const double f = 2 * std::sin(pi * std::min(hz, nyquistGuard / 2) / sampleRate);
        const double high = Noise() - low - damping * band;
        // Order matters: high uses the previous low and band, while low uses the band just
        // updated.
        band += f * high;
        low += f * band;
        const double swell = std::sin(pi * progress);  // rises and falls like a swing
        note.samples[i] = float(swell * swell * band);
    }
    Finish(note, 0.005, 0.02);
    return note;
}

Signal Voice::Splat(double cutoffHz, double seconds, double decay) {
    Signal note = Blank(seconds);
    // Turns the cutoff into a smoothing factor: 900 Hz gives about 0.23, and higher cutoffs
    // approach 1, letting more of the noise through.
    const double k = 1 - std::exp(-2 * pi * cutoffHz / sampleRate);
    double low = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double t = double(i) / sampleRate;
        low += k * (Noise() - low);
        note.samples[i] = float(std::exp(-t / decay) * low);
    }
    note.RemoveDc();
    Finish(note, 0.002, 0.02);
    return note;
}

}  // namespace SoundGen
