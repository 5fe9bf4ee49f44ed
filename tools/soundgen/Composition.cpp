/*
 * Composes three pieces of looping music in code and returns each as a mastered Signal. Each piece
 * opens a Song, lays one held chord per bar with PadChords, adds bass, chord figures and
 * percussion bar by bar, puts the melody on top and calls Master last, when all the parts are in
 * the mix. Times are in beats, four to a bar. The chord list, the bar loop and the Song's second
 * argument must agree on the number of bars.
 */
#include "tools/soundgen/Composition.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/soundgen/Song.h"
#include "tools/soundgen/Voice.h"

namespace SoundGen {

namespace {
constexpr float masterPeak = 0.6f;  // about -4.4 dBFS: room for sounds on top

// Instruments take a pitch in hertz and a length in seconds. Fixing a voice's further arguments
// here lets PlayNote and Melody treat them all alike.
const Song::Instrument marimba = [](double hz, double seconds) { return Voice::Marimba(hz, seconds); };
const Song::Instrument xylophone = [](double hz, double seconds) { return Voice::Xylophone(hz, seconds); };
const Song::Instrument bass = [](double hz, double seconds) { return Voice::Bass(hz, seconds); };
const Song::Instrument pad = [](double hz, double seconds) { return Voice::Pad(hz, seconds); };
const Song::Instrument softKeys = [](double hz, double seconds) {
    return Voice::Bell(hz, seconds, 1.0, 1.1);
};
const Song::Instrument glockenspiel = [](double hz, double seconds) {
    return Voice::Bell(hz, seconds, 3.5, 0.6);
};
const Song::Instrument guitar = [](double hz, double seconds) { return Voice::Pluck(hz, seconds, 0.45); };

// Notes last 4.4 beats in a bar of 4, so each chord overlaps the next by 0.4 and the pad has no
// gap at the bar line.
template <size_t N>
void PadChords(Song& song, const std::array<std::string_view, N>& chords, float gain) {
    for (size_t bar = 0; bar < N; ++bar) {
        for (int note : Song::ChordNotes(chords[bar], 53)) {
            song.PlayNote(pad, note, double(bar) * 4, 4.4, gain, 0);
        }
    }
}

// Lays one bar: kick on beats 0 and 2, snare on 1 and 3 unless its gain is 0.
void Drums(Song& song, int bar, float kick, float snare, float shaker, int shakersPerBeat) {
    const double start = bar * 4.0;
    song.Place(Voice::Kick(), start, kick, 0);
    song.Place(Voice::Kick(), start + 2, kick, 0);
    if (snare > 0) {
        song.Place(Voice::Snare(), start + 1, snare, 0.1f);
        song.Place(Voice::Snare(), start + 3, snare, 0.1f);
    }
    for (int step = 0; step < 4 * shakersPerBeat; ++step) {
        // Hits on the beat are softer than those between: with shaker 0.1 and 2 per beat, steps 0,
        // 2, 4 and 6 get 0.06 and the odd ones 0.1.
        const bool offBeat = step % shakersPerBeat != 0;
        song.Place(Voice::Shaker(), start + double(step) / shakersPerBeat, offBeat ? shaker : shaker * 0.6f,
                   0.45f);
    }
}
}  // namespace

Signal Composition::Interval() {
    Song song(100, 12);
    const std::array<std::string_view, 12> chords{"Fmaj7",  "Dm7", "Bbmaj7", "C7",  "Fmaj7",  "Am7",
                                                  "Bbmaj7", "C7",  "Dm7",    "Gm7", "Bbmaj7", "C7"};
    PadChords(song, chords, 0.05f);
    for (int bar = 0; bar < 12; ++bar) {
        const double start = bar * 4.0;
        const auto low = Song::ChordNotes(chords[size_t(bar)], 29);
        song.PlayNote(bass, low[0], start, 1.5, 0.42f, 0);
        song.PlayNote(bass, low[2], start + 2, 1.0, 0.36f, 0);
        song.PlayNote(bass, low[0] + 12, start + 3.5, 0.5, 0.3f, 0);
        // Rolling marimba: up through the chord and back down, in eighths.
        auto tones = Song::ChordNotes(chords[size_t(bar)], 60);
        // An octave above the first tone tops the figure. The order ends on 1, not 0, because the
        // next bar begins on its own 0.
        tones.push_back(tones[0] + 12);
        const std::array<size_t, 8> order{0, 1, 2, 3, 4, 3, 2, 1};
        for (size_t step = 0; step < order.size(); ++step) {
            // A three-tone chord has only four entries with the octave, so index 4 falls back to 3
            // and repeats the top note.
            const size_t pick = std::min(order[step], tones.size() - 1);
            song.PlayNote(marimba, tones[pick], start + double(step) / 2, 0.9, step % 2 ? 0.15f : 0.2f,
                          step % 2 ? 0.35f : -0.35f);
        }
        song.Place(Voice::Kick(), start, 0.3f, 0);
        song.Place(Voice::Block(1250), start + 3, 0.12f, -0.4f);
        for (int step = 0; step < 8; ++step) {
            song.Place(Voice::Shaker(), start + step / 2.0, step % 2 ? 0.07f : 0.04f, 0.45f);
        }
    }
    // The lengths add up to 16 a bar, 192 over the twelve bars. Keep that sum when changing notes,
    // or the melody slips against the chords.
    song.Melody(
        "r:16 r:16 r:8 D6:4 C6:4 Bb5:8 G5:8 "
        "A5:4 C6:4 E6:8 E6:4 D6:4 C6:8 D6:4 F6:4 A5:8 G5:4 Bb5:4 E6:6 r:2 "
        "F6:6 E6:2 D6:4 A5:4 Bb5:6 A5:2 G5:4 D6:4 D6:4 C6:4 A5:4 F5:4 G5:8 E5:4 C6:4",
        softKeys, 0.3f, 0.1f, 0.5);
    return song.Master(masterPeak);
}

Signal Composition::Main1() {
    Song song(128, 16);
    const std::array<std::string_view, 16> chords{"Am", "F", "C",  "G",  "Am", "F", "C", "G",
                                                  "F",  "G", "Em", "Am", "F",  "G", "C", "E7"};
    PadChords(song, chords, 0.035f);
    // Half-beat steps, in semitones above the root: 7 is the fifth, 12 the octave. Any negative
    // value is silent, so a note below the root cannot be written here.
    const std::array<int, 8> bassLine{0, -1, 12, 0, 7, -1, 12, 7};  // -1: rest
    for (int bar = 0; bar < 16; ++bar) {
        const double start = bar * 4.0;
        const int root = Song::ChordNotes(chords[size_t(bar)], 33)[0];
        for (size_t step = 0; step < bassLine.size(); ++step) {
            if (bassLine[step] >= 0) {
                song.PlayNote(bass, root + bassLine[step], start + double(step) / 2, 0.5, 0.38f, 0);
            }
        }
        for (int beat = 0; beat < 4; ++beat) {
            for (int note : Song::ChordNotes(chords[size_t(bar)], 62)) {
                song.PlayNote(marimba, note, start + beat + 0.5, 0.4, 0.09f, -0.35f);
            }
        }
        Drums(song, bar, 0.5f, 0.26f, 0.1f, 2);
    }
    // The lengths again add up to 16 a bar, 256 over the sixteen bars.
    const std::string_view lead =
        "E5:2 A5:2 C6:2 B5:2 A5:4 E5:4 F5:2 A5:2 C6:4 A5:2 G5:2 F5:4 "
        "E5:2 G5:2 C6:2 D6:2 E6:4 C6:4 D6:4 B5:2 G5:2 A5:2 B5:2 D6:4 "
        "E6:3 D6:1 C6:2 B5:2 A5:4 C6:4 A5:2 C6:2 F6:4 E6:2 D6:2 C6:4 "
        "G5:2 C6:2 E6:2 G6:2 E6:4 C6:4 D6:6 B5:2 G5:8 "
        "A5:2 A5:2 C6:2 A5:2 F5:4 A5:4 B5:2 B5:2 D6:2 B5:2 G5:4 B5:4 "
        "E6:4 D6:2 B5:2 G5:4 B5:4 C6:4 B5:2 A5:2 E5:8 "
        "F5:2 A5:2 C6:2 F6:2 E6:2 C6:2 A5:4 G5:2 B5:2 D6:2 G6:2 F6:2 D6:2 B5:4 "
        "E6:4 G6:4 E6:2 D6:2 C6:4 B5:4 G#5:4 E5:2 G#5:2 B5:4";
    song.Melody(lead, xylophone, 0.42f, 0.15f, 0.25);
    // Halving the frequency doubles the lead an octave lower, much quieter and panned to the other
    // side.
    song.Melody(
        lead, [](double hz, double seconds) { return Voice::Marimba(hz / 2, seconds); }, 0.16f, -0.15f, 0.25);
    return song.Master(masterPeak);
}

Signal Composition::Main2() {
    Song song(136, 16);
    const std::array<std::string_view, 16> chords{"D", "Bm", "G",   "A",  "D", "Bm", "Em", "A7",
                                                  "G", "A",  "F#m", "Bm", "G", "A",  "D",  "A7"};
    PadChords(song, chords, 0.03f);
    for (int bar = 0; bar < 16; ++bar) {
        const double start = bar * 4.0;
        const auto low = Song::ChordNotes(chords[size_t(bar)], 38);
        // Oom-pah: root, then the fifth below, each answered by a plucked chord on the off-beat.
        song.PlayNote(bass, low[0], start, 0.9, 0.4f, 0);
        song.PlayNote(bass, low[2] - 12, start + 1, 0.9, 0.34f, 0);
        song.PlayNote(bass, low[0], start + 2, 0.9, 0.4f, 0);
        // Shortened to 0.45 beats to make room for the note at 3.5.
        song.PlayNote(bass, low[2] - 12, start + 3, 0.45, 0.34f, 0);
        // The chord's second tone an octave down, unless that falls under 38: a low[1] of 42 would
        // give 30 and goes back to 42, while 52 becomes 40.
        song.PlayNote(bass, low[1] - 12 + (low[1] - 12 < 38 ? 12 : 0), start + 3.5, 0.45, 0.3f, 0);
        for (int beat = 0; beat < 4; ++beat) {
            for (int note : Song::ChordNotes(chords[size_t(bar)], 57)) {
                song.PlayNote(guitar, note, start + beat + 0.5, 0.35, 0.13f, 0.35f);
            }
        }
        Drums(song, bar, 0.45f, 0.22f, 0.06f, 4);
        // Bars 3, 7, 11 and 15, counted from 0, close each group of four with an extra snare a
        // quarter beat before the next bar.
        if (bar % 4 == 3) {
            song.Place(Voice::Snare(), start + 3.75, 0.12f, 0.1f);
        }
    }
    const std::string_view lead =
        "F#5:2 A5:2 D6:2 A5:2 F#5:2 A5:2 D6:4 D6:2 C#6:2 B5:4 F#5:4 B5:4 "
        "B5:2 D6:2 G6:2 D6:2 B5:2 D6:2 G6:4 E6:4 C#6:4 A5:4 E5:4 "
        "F#5:2 A5:2 D6:2 F#6:2 E6:2 D6:2 A5:4 B5:2 D6:2 F#6:4 E6:2 D6:2 B5:4 "
        "G5:2 B5:2 E6:4 D6:2 B5:2 G5:4 A5:4 C#6:2 E6:2 G6:4 E6:4 "
        "D6:3 D6:1 D6:2 B5:2 G5:4 B5:4 C#6:3 C#6:1 C#6:2 A5:2 E5:4 A5:4 "
        "C#6:2 A5:2 F#5:2 A5:2 C#6:4 F#6:4 F#6:4 D6:4 B5:8 "
        "G5:2 B5:2 D6:2 G6:2 F#6:2 E6:2 D6:4 E6:2 C#6:2 A5:2 C#6:2 E6:4 A6:4 "
        "F#6:4 A6:2 F#6:2 D6:4 A5:4 G5:2 A5:2 C#6:2 E6:2 G6:4 E6:4";
    song.Melody(lead, marimba, 0.4f, -0.1f, 0.5);
    song.Melody(lead, glockenspiel, 0.08f, 0.25f, 0.25);
    return song.Master(masterPeak);
}

}  // namespace SoundGen
