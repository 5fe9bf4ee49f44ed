#pragma once

#include <vector>

#include "game/data/StageWaveStructure.h"
#include "game/stages/AdditionWave.h"
#include "game/stages/IWaveData.h"
#include "game/stages/StageInfo.h"
#include "game/stages/WaveStructure.h"

namespace Project {

// Builds a catalogue stage's wave list from its hand-made list or a shared wave structure.
// Stage data the waves cannot be built from throws Engine::Error naming the fault.
class WaveGenerator {
public:
    static constexpr const char* structureFolder = "Data/WaveStucture/";

    static WaveList GetWaves(const StageInfo& stage, int difficulty, int stageOrder);
    // The hand-made list's last ten entries are played in extreme (difficulty 2) only.
    static WaveList GetWaves(const std::vector<WaveInfo>& infos, int difficulty);
    static WaveStructure GetWaveStructureInfo(StageWaveStructure structure);
    static std::vector<AdditionWave> CreateBonusEnemiesForWave(int waveCount,
                                                               const std::vector<RandomBonusEnemy>& bonuses,
                                                               int stageOrder);
    static int GetRandomWaveIndexBySegment(int waveCount, StageSegment segment, bool useSeed, int stageOrder);
    static std::vector<WaveEnemyInfo> GetWaveEnemyInfo(const WaveSetting& setting,
                                                       const std::vector<WaveCustomize>& waves, int waveIndex,
                                                       WaveKind waveKind, const AdditionWave* bonus);
    static std::vector<WaveEnemyInfo> GenerateEnemyInfos(const std::vector<EnemyKind>& kinds, int totalAmount,
                                                         float multiplyInterval);
    static const char* StructureName(StageWaveStructure structure);
};

}  // namespace Project
