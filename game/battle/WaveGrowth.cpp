/*
 * Computes the factors by which enemy health and speed grow with the wave index. Health and Speed
 * both go through Of, which finds the wave's kind and then picks between the ramp in Structured
 * and the boosts for late waves. A stage either follows a generated structure or a hand-written
 * list, and For decides which by leaving the structure empty for the latter.
 */
#include "game/battle/WaveGrowth.h"

#include <algorithm>

#include "game/stages/WaveGenerator.h"

namespace Project {

// At least one entry is assumed, because Structured divides by this number.
WaveGrowth::WaveGrowth(const GameContext& battleContext, std::optional<WaveStructure> stageStructure,
                       size_t waveEntries)
    : context(battleContext),
      structure(std::move(stageStructure)),
      entries(static_cast<float>(std::max<size_t>(waveEntries, 1))) {}

WaveGrowth WaveGrowth::For(const GameContext& context, size_t waveEntries) {
    if (!context.stageInfo ||
        context.stageInfo->waveSetting.structure == StageWaveStructure::waves_manually) {
        return WaveGrowth(context, std::nullopt, waveEntries);
    }
    return WaveGrowth(context, WaveGenerator::GetWaveStructureInfo(context.stageInfo->waveSetting.structure),
                      waveEntries);
}

WaveKind WaveGrowth::KindOf(int waveIndex) const {
    if (!context.stageInfo || waveIndex < 0) {
        return WaveKind::Normal;
    }
    const auto index = static_cast<size_t>(waveIndex);
    if (structure) {
        if (index < structure->waves.size()) {
            return structure->waves[index].waveKind;
        }
        // Indexes run on from the normal waves into the extreme ones: with 10 normal waves, index
        // 12 is extreme wave 2. Past both lists the kind is Normal.
        const size_t extreme = index - structure->waves.size();
        return extreme < structure->extreme_Waves.size() ? structure->extreme_Waves[extreme].waveKind
                                                         : WaveKind::Normal;
    }
    const auto& manual = context.stageInfo->waveManualCustomize;
    if (manual && index < manual->waves.size()) {
        return manual->waves[index].waveKind;
    }
    return WaveKind::Normal;
}

float WaveGrowth::Health(int wavesFinished) const {
    return Of(wavesFinished).health;
}

float WaveGrowth::Speed(int wavesFinished) const {
    return Of(wavesFinished).speed;
}

WaveGrowth::Factors WaveGrowth::Structured(WaveKind kind, int w) const {
    const WaveSetting& ws = context.stageInfo->waveSetting;
    if (kind == WaveKind::Boss) {
        return {1.0f, 1.0f};
    }
    if (kind == WaveKind::SubBoss) {
        // The divisions are on integers, so the factors rise in steps: health stays at 1.5 up to w
        // = 48 and becomes 2.5 at w = 49.
        return {static_cast<float>((w + 1) / 50) + 1.5f, static_cast<float>((w + 1) / 100) + 1.2f};
    }
    const auto step = static_cast<float>(w + 1);
    // A straight ramp that reaches the full multiplier at the last entry. With multiplyEHP 3 and
    // 10 entries, w = 4 gives 2 / 10 * 5 + 1 = 2.
    return {(ws.multiplyEHP - 1.0f) / entries * step + 1.0f, (ws.multiplyES - 1.0f) / entries * step + 1.0f};
}

WaveGrowth::Factors WaveGrowth::Of(int w) const {
    if (!context.stageInfo) {
        return {};
    }
    const WaveSetting& ws = context.stageInfo->waveSetting;
    const WaveKind kind = KindOf(w);
    if (structure) {
        const int normalWaves = static_cast<int>(structure->waves.size());
        if (w < normalWaves) {
            return Structured(kind, w);
        }
        if (kind == WaveKind::Boss) {
            return {1.3f, 1.5f};
        }
        const auto extremeWaves = static_cast<float>(std::max<size_t>(structure->extreme_Waves.size(), 1));
        // Counts extreme waves from 1. With 10 normal and 5 extreme waves, w = 12 gives k = 3, so
        // 0.6 is added for health and 0.3 for speed.
        const auto k = static_cast<float>(w - normalWaves + 1);
        return {k / extremeWaves + ws.multiplyES, k / extremeWaves * 0.5f + ws.multiplyES};
    }
    const auto& manual = context.stageInfo->waveManualCustomize;
    const int handWritten = manual ? static_cast<int>(manual->waves.size()) : 0;
    // The closing waves of the hand-written list, and indexes past its end, get fixed boosts
    // instead of the ramp.
    if (w >= handWritten - WaveManualCustomize::extremeOnlyWaves) {
        if (kind == WaveKind::Boss) {
            return {1.3f, 1.5f};
        }
        return {ws.multiplyES + 0.1f, ws.multiplyES + 0.05f};
    }
    return Structured(kind, w);
}

}  // namespace Project
