// soundgen: renders every game clip as a WAV into the sound folder and writes the sound table
// that maps keys to them. Every clip is checked for clipping, DC offset and clicks at its edges
// (or its loop seam) before anything is written.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tools/soundgen/Composition.h"
#include "tools/soundgen/SoundEffects.h"

namespace {

using SoundGen::Composition;
using SoundGen::Signal;
using SoundGen::SoundEffects;

// Music loops, gets a file name prefix and has its own list in the table. Sound and Interface are
// both one-shots and differ only in the channel written for them.
enum class Kind { Music, Sound, Interface };

struct Clip {
    std::string key;
    Kind kind;
    // Only recorded in the table; the samples are not scaled by it.
    float volume;
    std::function<Signal()> render;
};

const std::vector<Clip>& Catalogue() {
    // The order is both the rendering order and the order in the table. Since the noise voices
    // share one generator, inserting or moving a clip that uses noise changes the samples of noisy
    // clips after it.
    static const std::vector<Clip> clips{
        {"Interval", Kind::Music, 0.9f, Composition::Interval},
        {"Main1", Kind::Music, 0.85f, Composition::Main1},
        {"Main2", Kind::Music, 0.85f, Composition::Main2},
        {"Coin", Kind::Sound, 0.7f, SoundEffects::Coin},
        {"LoseLife", Kind::Sound, 0.8f, SoundEffects::LoseLife},
        {"Fanfare", Kind::Sound, 0.85f, SoundEffects::Fanfare},
        {"FailGame", Kind::Sound, 0.8f, SoundEffects::FailGame},
        {"Select", Kind::Sound, 0.7f, SoundEffects::Select},
        {"KnifeSwing", Kind::Sound, 0.5f, SoundEffects::KnifeSwing},
        {"ClothSwish", Kind::Sound, 0.5f, SoundEffects::ClothSwish},
        {"MusicStop", Kind::Sound, 0.6f, SoundEffects::MusicStop},
        {"KetchupHit", Kind::Sound, 0.6f, SoundEffects::KetchupHit},
        {"Tolerance_Sharp", Kind::Sound, 0.5f, SoundEffects::ToleranceSharp},
        {"Tolerance_Normal", Kind::Sound, 0.5f, SoundEffects::ToleranceNormal},
        {"Tolerance_Blunt", Kind::Sound, 0.5f, SoundEffects::ToleranceBlunt},
        {"Tolerance_Liquid", Kind::Sound, 0.5f, SoundEffects::ToleranceLiquid},
        {"Hit_Warrior", Kind::Sound, 0.5f, SoundEffects::HitWarrior},
        {"Hit_Hammer", Kind::Sound, 0.6f, SoundEffects::HitHammer},
        {"Hit_Dancer", Kind::Sound, 0.45f, SoundEffects::HitDancer},
        {"BulletShot", Kind::Sound, 0.4f, SoundEffects::BulletShot},
        {"BulletHit", Kind::Sound, 0.4f, SoundEffects::BulletHit},
        {"EnemyDeath", Kind::Sound, 0.55f, SoundEffects::EnemyDeath},
        {"EnemyDespawn", Kind::Sound, 0.5f, SoundEffects::EnemyDespawn},
        {"ButtonClick", Kind::Interface, 0.6f, SoundEffects::ButtonClick},
        {"ButtonBack", Kind::Interface, 0.6f, SoundEffects::ButtonBack},
    };
    return clips;
}

// Names both the WAV and the table's reference to it, so the two can't drift apart: "Main1"
// becomes "Music_Main1", while "Coin" stays as it is.
std::string FileName(const Clip& clip) {
    return (clip.kind == Kind::Music ? "Music_" : "") + clip.key;
}

double Decibels(float level) {
    // Silence gets a fixed floor, because the logarithm of zero is minus infinity. A peak of 0.8
    // prints as -1.9.
    return level > 0 ? 20 * std::log10(level) : -120.0;
}

// Returns the faults found; an empty text means the clip is fit to ship.
std::string Check(const Signal& signal, bool loops) {
    std::string faults;
    if (signal.Peak() > 0.95f) {
        faults += " clips;";
    }
    if (std::abs(signal.Mean()) > 0.001f) {
        faults += " DC offset;";
    }
    if (loops) {
        // A seam is accepted if its jump is at most half the largest step inside the clip: with a
        // largest step of 0.1 the limit is 0.0501. The small constant leaves room for near-silent
        // clips.
        if (signal.SeamStep() > signal.LargestStep() * 0.5f + 1e-4f) {
            faults += " loop seam jumps;";
        }
    } else {
        // A one-shot starts from and returns to silence, so its outermost samples must be near
        // zero. The signal must hold at least one sample here.
        const float first = std::abs(signal.samples.front());
        const float last = std::abs(signal.samples.back());
        if (first > 0.01f || last > 0.01f) {
            faults += " edges not silent;";
        }
    }
    return faults;
}

nlohmann::ordered_json Entry(const Clip& clip) {
    nlohmann::ordered_json entry;
    entry["audioName"] = clip.key;
    entry["audioClip"] = "Sounds/" + FileName(clip);
    // Widening 0.85f to double gives a long tail of digits; rounding to hundredths keeps the value
    // in the table short.
    entry["volume"] = std::round(double(clip.volume) * 100) / 100;
    entry["isLooping"] = clip.kind == Kind::Music;
    // Music entries carry no channel key.
    if (clip.kind != Kind::Music) {
        entry["channel"] = clip.kind == Kind::Interface ? "Interface" : "Sound";
    }
    return entry;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 ? argv[1] : std::filesystem::path(ZENKEL_ASSETS_DIR) / "Sounds";
    std::filesystem::create_directories(folder);
    nlohmann::ordered_json table;
    // Both lists are created up front, so they appear in this order and exist even when empty.
    table["musicLocalFiles"] = nlohmann::ordered_json::array();
    table["soundLocalFiles"] = nlohmann::ordered_json::array();
    bool allFit = true;
    std::printf("%-18s %7s %8s %8s %8s\n", "key", "seconds", "peak dB", "rms dB", "dc");
    for (const Clip& clip : Catalogue()) {
        const bool loops = clip.kind == Kind::Music;
        Signal signal = clip.render();
        // Loops skip this step, since fading their edges would leave a dip at the seam. For
        // one-shots the order counts: removing DC can lift the edges off zero, so the fade follows
        // it, and scaling last sets the peak to 0.8 whatever the fade removed.
        if (!loops) {
            signal.RemoveDc();
            signal.FadeEdges(0.001, 0.005);
            signal.NormalizePeak(0.8f);
        }
        const std::string faults = Check(signal, loops);
        std::printf("%-18s %7.2f %8.1f %8.1f %8.5f%s\n", clip.key.c_str(),
                    double(signal.Frames()) / SoundGen::sampleRate, Decibels(signal.Peak()),
                    Decibels(signal.Rms()), double(signal.Mean()), faults.c_str());
        // Faults don't stop the run: the clip is still written and listed, the report line names
        // what is wrong, and the exit code becomes 1 at the end.
        allFit = allFit && faults.empty();
        const auto file = folder / (FileName(clip) + ".wav");
        // A failed write ends the run at once, before the table is written, though WAVs already
        // finished stay on disk.
        if (!Engine::WavFile::Write(file, signal.ToPcm16(), SoundGen::sampleRate, signal.channels)) {
            std::fprintf(stderr, "Could not write %s\n", file.string().c_str());
            return 1;
        }
        table[loops ? "musicLocalFiles" : "soundLocalFiles"].push_back(Entry(clip));
    }
    std::ofstream out(folder / "SoundLocalAssets.json");
    out << table.dump(2) << "\n";
    // Flushing first pushes buffered text out, so a write error shows up here. A file that could
    // not be opened is caught by the same test.
    if (!out.flush()) {
        std::fprintf(stderr, "Could not write the sound table\n");
        return 1;
    }
    return allFit ? 0 : 1;
}
