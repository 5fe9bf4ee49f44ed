/*
 * Builds a loop by adding rendered notes into one stereo buffer whose length is fixed at
 * construction. Melody parses its text and hands each pitched note to PlayNote, which turns the
 * MIDI number into a frequency, renders it and passes the result to Place. Place folds both the
 * start and the tail around the end of the buffer. Master belongs last, because it changes the
 * accumulated mix itself.
 */
#include "tools/soundgen/Song.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace SoundGen {

namespace {
int PitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            throw std::invalid_argument(std::string("not a note letter: ") + letter);
    }
}

// Reads a letter and an optional accidental; returns the pitch class and advances `at`.
int ReadPitch(std::string_view text, size_t& at) {
    // The result may leave 0..11: "Cb" gives -1 and "B#" gives 12. Callers do the octave
    // arithmetic afterwards, so it is not wrapped here.
    int pitch = PitchClass(text.at(at++));
    if (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
        pitch += text[at++] == '#' ? 1 : -1;
    }
    return pitch;
}
}  // namespace

// At 120 bpm, 8 bars are 32 beats or 16 seconds, which makes 352800 frames.
Song::Song(double bpm, int bars)
    : bpm(bpm), bars(bars), mix(size_t(std::lround(bars * 4 * 60.0 / bpm * sampleRate)), 2) {}

void Song::Place(const Signal& note, double beat, float gain, float pan) {
    // The modulo brings a start at or past the end back into the loop: in a 32-beat song, beat 33
    // lands on beat 1.
    mix.Mix(note, size_t(std::lround(beat * BeatSeconds() * sampleRate)) % mix.Frames(), gain, pan, true);
}

void Song::PlayNote(const Instrument& instrument, int midiNote, double beat, double beats, float gain,
                    float pan) {
    const double frequency = 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
    Place(instrument(frequency, beats * BeatSeconds()), beat, gain, pan);
}

void Song::Melody(std::string_view notes, const Instrument& instrument, float gain, float pan,
                  double ringBeats) {
    double beat = 0;
    size_t at = 0;
    while (at < notes.size()) {
        const size_t end = std::min(notes.find(' ', at), notes.size());
        const std::string_view token = notes.substr(at, end - at);
        at = end + 1;
        if (token.empty()) {
            continue;
        }
        const size_t colon = token.find(':');
        // Sixteenths become beats, so "E5:2" lasts 0.5.
        const double beats = std::stod(std::string(token.substr(colon + 1))) / 4;
        const std::string_view name = token.substr(0, colon);
        if (name != "r") {
            // ringBeats lengthens only the sound; the next note still starts after the written
            // length.
            PlayNote(instrument, NoteNumber(name), beat, beats + ringBeats, gain, pan);
        }
        beat += beats;
    }
    // Catches a miscounted line: 8 bars need lengths adding up to 128 sixteenths. The tolerance
    // absorbs rounding from fractional lengths.
    if (std::abs(beat - bars * 4) > 1e-9) {
        throw std::invalid_argument("melody lasts " + std::to_string(beat) + " beats, not " +
                                    std::to_string(bars * 4));
    }
}

int Song::NoteNumber(std::string_view name) {
    size_t at = 0;
    const int pitch = ReadPitch(name, at);
    const int octave = std::stoi(std::string(name.substr(at)));
    // "A4" gives 12 * 5 + 9 = 69, and "Cb4" gives 59, the same as "B3".
    return 12 * (octave + 1) + pitch;
}

std::vector<int> Song::ChordNotes(std::string_view symbol, int lowest) {
    size_t at = 0;
    int root = ReadPitch(symbol, at);
    const std::string_view quality = symbol.substr(at);
    std::vector<int> intervals;
    if (quality.empty()) {
        intervals = {0, 4, 7};
    } else if (quality == "m") {
        intervals = {0, 3, 7};
    } else if (quality == "7") {
        intervals = {0, 4, 7, 10};
    } else if (quality == "m7") {
        intervals = {0, 3, 7, 10};
    } else if (quality == "maj7") {
        intervals = {0, 4, 7, 11};
    } else if (quality == "sus4") {
        intervals = {0, 5, 7};
    } else {
        throw std::invalid_argument("unknown chord: " + std::string(symbol));
    }
    // The second modulo handles a negative difference: for A (9) and lowest 48, -39 % 12 is -3,
    // which becomes 9, so base is 57.
    int base = lowest + ((root - lowest) % 12 + 12) % 12;
    std::vector<int> chord;
    for (int interval : intervals) {
        chord.push_back(base + interval);
    }
    return chord;
}

Signal Song::Master(float peak) {
    // Removing DC shifts the samples and so the peak, hence scaling comes second.
    mix.RemoveDc();
    mix.NormalizePeak(peak);
    return mix;
}

}  // namespace SoundGen
