#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// A seamless stereo loop in 4/4: notes are placed by beat, and tails that run past the last bar
// ring on into the first, so the loop point cannot click.
class Song {
public:
    using Instrument = std::function<Signal(double frequency, double seconds)>;

    Song(double bpm, int bars);

    double BeatSeconds() const { return 60.0 / bpm; }
    int Bars() const { return bars; }

    void Place(const Signal& note, double beat, float gain, float pan);
    void PlayNote(const Instrument& instrument, int midiNote, double beat, double beats, float gain,
                  float pan);
    // Notes as "E5:2 A5:2 r:4": a name (or r for a rest) and a length in sixteenths.
    void Melody(std::string_view notes, const Instrument& instrument, float gain, float pan,
                double ringBeats = 0);

    // Chord symbols such as "Am", "F#m", "Bbmaj7", "C7", "Dm7", "Gsus4": MIDI notes of the chord
    // with its root in the octave that starts at `lowest`.
    static std::vector<int> ChordNotes(std::string_view symbol, int lowest);
    static int NoteNumber(std::string_view name);

    // The finished loop: DC removed and scaled to `peak`.
    Signal Master(float peak);

private:
    double bpm;
    int bars;
    Signal mix;
};

}  // namespace SoundGen
