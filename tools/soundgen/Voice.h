#pragma once

#include <initializer_list>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// One partial of a struck tone: frequency ratio to the fundamental, level, decay time in seconds.
struct Partial {
    double ratio;
    double level;
    double decay;
};

// The instruments: each renders one mono note that starts and ends at silence.
class Voice {
public:
    static double NoteFrequency(int midiNote);

    static Signal Struck(double frequency, double seconds, std::initializer_list<Partial> partials);
    static Signal Marimba(double frequency, double seconds);
    static Signal Xylophone(double frequency, double seconds);
    // Frequency-modulated bell; `ratio` 2 gives a bright coin, 1.4 a glassy chime.
    static Signal Bell(double frequency, double seconds, double ratio, double index);
    static Signal Bass(double frequency, double seconds);
    static Signal Pluck(double frequency, double seconds, double brightness);
    static Signal Pad(double frequency, double seconds);

    static Signal Kick(double seconds = 0.3);
    static Signal Snare(double seconds = 0.18);
    static Signal Shaker(double seconds = 0.05);
    static Signal Block(double frequency, double seconds = 0.08);

    // A sine gliding from one pitch to another (exponentially), with an optional wobble.
    static Signal Glide(double fromHz, double toHz, double seconds, double decay, double wobbleHz = 0,
                        double wobbleDepth = 0);
    // Noise through a band-pass whose centre glides; an airy swish.
    static Signal Swish(double fromHz, double toHz, double seconds, double resonance);
    // Low-passed noise with a fast decay; the wet part of a splat.
    static Signal Splat(double cutoffHz, double seconds, double decay);
};

}  // namespace SoundGen
