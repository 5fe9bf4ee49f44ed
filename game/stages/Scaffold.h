#pragma once

#include "game/stages/IWaveData.h"

namespace Project {

// Fixed wave lists for debug settings, the balance lab and the quick-check scenarios.
// Built once on first use; every group walks a random route.
class Scaffold {
public:
    static const WaveList& veryShortWaves();
    static const WaveList& longWaves();
    static const WaveList& shortRounds();
    static const WaveList& intense();
    static const WaveList& eggs();
    static const WaveList& eggs_elite();
    static const WaveList& eggs_bronze();
    static const WaveList& dishes();
    static const WaveList& piggyBanks();
    static const WaveList& verySparce();
};

}  // namespace Project
