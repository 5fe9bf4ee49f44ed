/*
 * Assembles each one-shot clip from short Voice renderings laid over one another. A clip starts
 * either from a silent canvas or from its first voice, and further layers are mixed in at a sample
 * offset from At with their own gain. A layer that outlasts the clip lengthens it, so the starting
 * length is a minimum. The gains set the balance inside a clip; soundgen's main later brings the
 * finished one-shot to a common peak.
 */
#include "tools/soundgen/SoundEffects.h"

#include <cmath>
#include <initializer_list>

#include "tools/soundgen/Voice.h"

namespace SoundGen {

namespace {
// One channel, because Mix takes mono layers and the voices are mono too. The length is truncated
// to whole samples, as in At.
Signal Silence(double seconds) {
    return Signal(size_t(seconds * sampleRate), 1);
}

size_t At(double seconds) {
    return size_t(seconds * sampleRate);
}

double Note(int midi) {
    return Voice::NoteFrequency(midi);
}

// A tape-stop: the pitch of a held chord sinks to nothing.
Signal SinkingChord(std::initializer_list<int> notes, double seconds) {
    Signal out = Silence(seconds);
    for (int midi : notes) {
        double phase = 0;
        for (size_t i = 0; i < out.samples.size(); ++i) {
            const double t = double(i) / sampleRate;
            // One factor drives both pitch and loudness. After 0.7 seconds it is exp(-2.24), about
            // 0.11, so the chord is low and faint but not yet silent.
            const double speed = std::exp(-t * 3.2);
            // The phase is summed step by step because the frequency changes with every sample;
            // computing it as frequency times t would bend the pitch wrongly.
            phase += 2 * pi * Note(midi) * speed / sampleRate;
            const double wave = std::sin(phase) + 0.3 * std::sin(2 * phase);
            out.samples[i] += float(speed * wave);
        }
    }
    // The closing fade takes the remaining level down to zero, which the exponential alone doesn't
    // reach.
    out.FadeEdges(0.004, 0.05);
    return out;
}
}  // namespace

Signal SoundEffects::Coin() {
    Signal out = Silence(0.5);
    out.Mix(Voice::Bell(Note(83), 0.09, 2.0, 1.2), 0);
    // The second bell ends at 0.075 + 0.42 = 0.495 seconds, just inside the canvas.
    out.Mix(Voice::Bell(Note(88), 0.42, 2.0, 1.2), At(0.075));
    return out;
}

Signal SoundEffects::LoseLife() {
    Signal out = Voice::Glide(420, 130, 0.55, 0.3, 11, 0.05);
    out.Mix(Voice::Splat(600, 0.2, 0.06), 0, 0.35f);
    return out;
}

Signal SoundEffects::Fanfare() {
    Signal out = Silence(2.6);
    const int run[] = {60, 64, 67, 72};
    for (int step = 0; step < 4; ++step) {
        out.Mix(Voice::Xylophone(Note(run[step]), 0.5), At(0.13 * step), 0.6f);
    }
    for (int midi : {60, 64, 67, 72, 76}) {
        // The chord enters at 0.55, after the last run note at 0.39, and rings until 2.55, inside
        // the 2.6 second canvas.
        out.Mix(Voice::Marimba(Note(midi), 2.0), At(0.55), 0.35f);
        out.Mix(Voice::Bell(Note(midi + 12), 1.8, 1.0, 0.9), At(0.55), 0.12f);
    }
    out.Mix(Voice::Bell(Note(84), 1.6, 3.5, 0.7), At(0.62), 0.25f);
    for (int hit = 0; hit < 6; ++hit) {
        // A roll leading into the chord: hits from 0.39 to 0.525 seconds, with gain growing from
        // 0.08 to 0.23.
        out.Mix(Voice::Snare(0.12), At(0.39 + 0.027 * hit), 0.08f + 0.03f * hit);
    }
    return out;
}

Signal SoundEffects::FailGame() {
    Signal out = Silence(2.3);
    const int slide[] = {67, 66, 65, 64};
    for (int step = 0; step < 4; ++step) {
        // Steps are 0.45 apart, so the 0.42 second notes leave a small gap. The last one starts at
        // 1.35 and runs to 2.55, which stretches the 2.3 second canvas.
        const double length = step == 3 ? 1.2 : 0.42;
        // Halving the frequency drops the note one octave.
        const double hz = Note(slide[step]) / 2;
        Signal tone = Voice::Glide(hz, step == 3 ? hz * 0.94 : hz, length, step == 3 ? 0.6 : 0.5, 5.5,
                                   step == 3 ? 0.012 : 0.004);
        // An octave above the main tone. On the last step 1.88 is twice 0.94, so both layers sag
        // by the same ratio and stay an octave apart.
        Signal mellow = Voice::Glide(hz * 2, step == 3 ? hz * 1.88 : hz * 2, length, 0.3, 5.5, 0.004);
        tone.Mix(mellow, 0, 0.3f);
        out.Mix(tone, At(0.45 * step), 0.7f);
    }
    return out;
}

Signal SoundEffects::Select() {
    Signal out = Voice::Glide(520, 1250, 0.16, 0.07);
    out.Mix(Voice::Block(1800, 0.05), 0, 0.3f);
    return out;
}

Signal SoundEffects::KnifeSwing() {
    return Voice::Swish(600, 2600, 0.26, 2.0);
}

Signal SoundEffects::ClothSwish() {
    Signal out = Voice::Swish(350, 1600, 0.36, 0.9);
    out.Mix(Voice::Swish(700, 2000, 0.3, 0.9), At(0.03), 0.5f);
    return out;
}

Signal SoundEffects::MusicStop() {
    return SinkingChord({72, 76, 79}, 0.7);
}

Signal SoundEffects::KetchupHit() {
    Signal out = Voice::Splat(900, 0.3, 0.07);
    out.Mix(Voice::Glide(320, 85, 0.22, 0.08), 0, 0.8f);
    out.Mix(Voice::Splat(4000, 0.06, 0.015), At(0.01), 0.3f);
    return out;
}

Signal SoundEffects::ToleranceSharp() {
    // A knife glancing off a hard shell: a bright, quickly fading clink.
    Signal out = Voice::Struck(2150, 0.4, {{1, 1, 0.12}, {1.47, 0.6, 0.08}, {2.31, 0.35, 0.05}});
    out.Mix(Voice::Splat(5000, 0.02, 0.004), 0, 0.4f);
    return out;
}

Signal SoundEffects::ToleranceNormal() {
    return Voice::Struck(640, 0.25, {{1, 1, 0.05}, {2.3, 0.4, 0.02}, {3.9, 0.2, 0.01}});
}

Signal SoundEffects::ToleranceBlunt() {
    return Voice::Glide(180, 150, 0.45, 0.16, 14, 0.12);  // rubbery boing
}

Signal SoundEffects::ToleranceLiquid() {
    Signal out = Voice::Glide(280, 900, 0.12, 0.05);
    // Ends at 0.17 seconds, so it lengthens the 0.12 second first blip.
    out.Mix(Voice::Glide(420, 1200, 0.1, 0.04), At(0.07), 0.6f);
    return out;
}

Signal SoundEffects::HitWarrior() {
    Signal out = Voice::Glide(240, 95, 0.14, 0.05);
    out.Mix(Voice::Splat(3000, 0.03, 0.006), 0, 0.5f);
    return out;
}

Signal SoundEffects::HitHammer() {
    Signal out = Voice::Glide(160, 48, 0.25, 0.1);
    // The wobbling layer outlasts the 0.25 second thump and stretches the clip to 0.42 seconds.
    out.Mix(Voice::Glide(210, 190, 0.4, 0.14, 16, 0.1), At(0.02), 0.45f);
    return out;
}

Signal SoundEffects::HitDancer() {
    Signal out = Silence(0.35);
    out.Mix(Voice::Bell(Note(91), 0.25, 1.4, 0.8), 0, 0.6f);
    out.Mix(Voice::Bell(Note(95), 0.25, 1.4, 0.8), At(0.06), 0.45f);
    return out;
}

Signal SoundEffects::ButtonClick() {
    Signal out = Voice::Glide(1100, 750, 0.07, 0.025);
    out.Mix(Voice::Block(2400, 0.03), 0, 0.25f);
    return out;
}

Signal SoundEffects::ButtonBack() {
    return Voice::Glide(760, 430, 0.09, 0.03);
}

Signal SoundEffects::BulletShot() {
    Signal out = Voice::Glide(950, 320, 0.11, 0.05);  // cork pop
    out.Mix(Voice::Splat(2500, 0.04, 0.008), 0, 0.4f);
    return out;
}

Signal SoundEffects::BulletHit() {
    Signal out = Voice::Glide(600, 260, 0.08, 0.025);
    out.Mix(Voice::Splat(1500, 0.05, 0.01), 0, 0.4f);
    return out;
}

Signal SoundEffects::EnemyDeath() {
    Signal out = Voice::Glide(500, 1300, 0.1, 0.06);  // a squeak, then the pop
    // Starts 0.01 seconds before the squeak ends, so the pop covers the squeak's fade-out without
    // a gap.
    out.Mix(Voice::Glide(900, 200, 0.16, 0.05), At(0.09), 0.9f);
    out.Mix(Voice::Splat(2000, 0.12, 0.03), At(0.09), 0.35f);
    return out;
}

Signal SoundEffects::EnemyDespawn() {
    Signal out = Voice::Swish(400, 1400, 0.3, 0.8);  // poof
    out.Mix(Voice::Glide(300, 700, 0.12, 0.05), At(0.05), 0.35f);
    return out;
}

}  // namespace SoundGen
