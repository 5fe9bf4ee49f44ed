/*
 * Builds the wave list of a stage for a difficulty, from a shared wave structure or from the
 * stage's hand-made list. For a structure it first draws the waves that get bonus enemies;
 * AddStructureWaves then walks the waves, GetWaveEnemyInfo picks the kinds and GenerateEnemyInfos
 * sets amounts and intervals. Either way the groups have route -1, and separators stand between
 * waves but not after the last. Data that cannot form a list throws Engine::Error.
 */
#include "game/stages/WaveGenerator.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameDefinitons.h"
#include "game/data/Master.h"
#include "game/stages/IntervalData.h"
#include "game/stages/StageJson.h"
#include "game/stages/WaveGroupData.h"

namespace Project {

namespace {

constexpr int kExtreme = 2;

// Appends the waves to list, which may already hold some. Separators go only between the waves
// added here, so a caller that appends a second run must put one in between itself. Ten waves add
// 19 entries.
void AddStructureWaves(WaveList& list, const WaveSetting& setting, const std::vector<WaveCustomize>& waves,
                       const std::vector<AdditionWave>& bonuses) {
    const int count = static_cast<int>(waves.size());
    for (int w = 0; w < count; ++w) {
        const AdditionWave* bonus = nullptr;
        for (const auto& b : bonuses) {
            // The first match is enough, because CreateBonusEnemiesForWave leaves at most one
            // bonus for each wave.
            if (b.waveIndex == w) {
                bonus = &b;
                break;
            }
        }
        list.push_back(std::make_shared<WaveGroupData>(
            WaveGenerator::GetWaveEnemyInfo(setting, waves, w, waves[w].waveKind, bonus), -1));
        if (w < count - 1) {
            list.push_back(std::make_shared<IntervalData>());
        }
    }
}

// Picks the kinds for an elite, special or terrible wave: the first of the group early in the run,
// the whole group later. A setting that names none falls back to the common enemy, so the wave is
// never without a kind.
std::vector<EnemyKind> KindsOfClass(const std::vector<EnemyKind>& group, EnemyKind common, bool secondHalf) {
    if (group.empty()) {
        return {common};
    }
    return secondHalf ? group : std::vector<EnemyKind>{group.front()};
}

}  // namespace

const char* WaveGenerator::StructureName(StageWaveStructure structure) {
    switch (structure) {
        case StageWaveStructure::waves_10:
            return "WaveStructure_10";
        case StageWaveStructure::waves_20:
            return "WaveStructure_20";
        case StageWaveStructure::waves_30:
            return "WaveStructure_30";
        // Covers waves_manually too, which has no shared asset; GetWaveStructureInfo turns the
        // null into an error.
        default:
            return nullptr;
    }
}

WaveStructure WaveGenerator::GetWaveStructureInfo(StageWaveStructure structure) {
    const char* name = StructureName(structure);
    if (!name) {
        throw Engine::Error("No wave structure for structure number " +
                            std::to_string(static_cast<int>(structure)));
    }
    const std::string path = std::string(structureFolder) + name;
    return StageJson::ReadWaveStructure(*StageJson::Load(path), path);
}

WaveList WaveGenerator::GetWaves(const StageInfo& stage, int difficulty, int stageOrder) {
    const WaveSetting& setting = stage.waveSetting;
    if (setting.structure == StageWaveStructure::waves_manually) {
        if (!stage.waveManualCustomize) {
            throw Engine::Error("Stage " + stage.stageId + " makes its waves by hand but names no wave list");
        }
        return GetWaves(stage.waveManualCustomize->waves, difficulty);
    }
    const WaveStructure structure = GetWaveStructureInfo(setting.structure);
    WaveList list;
    AddStructureWaves(list, setting, structure.waves,
                      CreateBonusEnemiesForWave(static_cast<int>(structure.waves.size()),
                                                structure.randomBonusEnemies, stageOrder));
    // The extreme waves are a run of their own: their bonus indexes and their second half are
    // counted from their first wave, not from the start of the whole list.
    if (difficulty == kExtreme && !structure.extreme_Waves.empty()) {
        list.push_back(std::make_shared<IntervalData>());
        AddStructureWaves(list, setting, structure.extreme_Waves,
                          CreateBonusEnemiesForWave(static_cast<int>(structure.extreme_Waves.size()),
                                                    structure.randomBonusEnemies_ExtremeWaves, stageOrder));
    }
    return list;
}

WaveList WaveGenerator::GetWaves(const std::vector<WaveInfo>& infos, int difficulty) {
    const int extremeOnly = WaveManualCustomize::extremeOnlyWaves;
    const int total = static_cast<int>(infos.size());
    // Extreme plays every entry; the others drop the last ten, so they need more than ten.
    if (total == 0) {
        throw Engine::Error("A hand-made wave list has no waves");
    }
    // With ten extreme-only waves, a list of 10 would leave nothing to play on normal or hard,
    // while 11 leaves one wave.
    if (difficulty != kExtreme && total <= extremeOnly) {
        throw Engine::Error(
            "A hand-made wave list needs more than " + std::to_string(extremeOnly) +
            " waves outside the extreme difficulty (the last ten are extreme only); this one has " +
            std::to_string(total));
    }
    // Of 25 entries, extreme plays all and the other difficulties play the first 15.
    const int count = difficulty == kExtreme ? total : total - extremeOnly;
    WaveList list;
    for (int i = 0; i < count; ++i) {
        // Amounts and intervals are taken as written; the setting's kinds and the speed-based
        // spacing apply only to structure waves.
        list.push_back(std::make_shared<WaveGroupData>(infos[i].enemies, -1));
        if (i < count - 1) {
            list.push_back(std::make_shared<IntervalData>());
        }
    }
    return list;
}

std::vector<AdditionWave> WaveGenerator::CreateBonusEnemiesForWave(
    int waveCount, const std::vector<RandomBonusEnemy>& bonuses, int stageOrder) {
    std::vector<AdditionWave> additions;
    for (const auto& bonus : bonuses) {
        additions.push_back({bonus.enemyKind, bonus.amount,
                             GetRandomWaveIndexBySegment(waveCount, bonus.randomStageSegment,
                                                         bonus.isRandomWaveWithSeed, stageOrder)});
    }
    // Bonuses drawn onto the same wave merge into the first one, which keeps its kind.
    for (size_t i = 0; i < additions.size(); ++i) {
        // j stays put after an erase, because the next entry has moved into its place. Amounts 1,
        // 2 and 3 drawn onto waves 4, 7 and 4 become 4 on wave 4 and 2 on wave 7.
        for (size_t j = i + 1; j < additions.size();) {
            if (additions[j].waveIndex == additions[i].waveIndex) {
                additions[i].amount += additions[j].amount;
                additions.erase(additions.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    return additions;
}

int WaveGenerator::GetRandomWaveIndexBySegment(int waveCount, StageSegment segment, bool useSeed,
                                               int stageOrder) {
    const int n = waveCount;
    int low = 0;
    int high = 0;
    // The bounds are wave indexes worked out with integer division. For 20 waves FirstQuarter gets
    // 0 and 4, LastQuarter 14 and 18, and All 0 and 18. No upper bound set here reaches n - 1, the
    // index of the last wave.
    switch (segment) {
        case StageSegment::FirstQuarter:
            low = 0, high = n / 4 - 1;
            break;
        case StageSegment::SecondQuarter:
            low = n / 4 - 1, high = n / 2 - 1;
            break;
        case StageSegment::ThirdQuarter:
            low = n / 2 - 1, high = 3 * n / 4 - 1;
            break;
        case StageSegment::LastQuarter:
            low = 3 * n / 4 - 1, high = n - 2;
            break;
        case StageSegment::FirstHalf:
            low = 0, high = n / 2 - 1;
            break;
        case StageSegment::LastHalf:
            low = n / 2 - 1, high = n - 2;
            break;
        case StageSegment::All:
            low = 0, high = n - 2;
            break;
        default:
            // A segment not listed above puts the bonus on the first wave, without a draw or a log
            // line.
            return 0;
    }
    // Short runs can leave a segment without a wave: with 3 waves, FirstQuarter gets the upper
    // bound 3 / 4 - 1 = -1.
    if (low < 0 || high < low) {
        throw Engine::Error("A run of " + std::to_string(n) +
                            " waves is too short to place bonus enemies by segment " +
                            std::to_string(static_cast<int>(segment)));
    }
    // The generator is created anew for each draw. Seeded bonuses of one stage with the same
    // segment and wave count therefore land on the same wave and are merged by the caller.
    Engine::SeededRandom random(useSeed ? stageOrder : stageOrder + Engine::Random::Range(0, 99999));
    const int index = random.Next(low, high);
    Engine::Log::Info("Piggy will be spawned in wave " + std::to_string(index + 1));
    return index;
}

std::vector<WaveEnemyInfo> WaveGenerator::GetWaveEnemyInfo(const WaveSetting& setting,
                                                           const std::vector<WaveCustomize>& waves,
                                                           int waveIndex, WaveKind waveKind,
                                                           const AdditionWave* bonus) {
    // The comparison is strict: of 20 waves, index 10 still counts as the first half and index 11,
    // the twelfth wave, is the first of the second.
    const bool secondHalf = waveIndex > static_cast<int>(waves.size()) / 2;
    std::vector<EnemyKind> kinds;
    switch (waveKind) {
        case WaveKind::Normal:
            // The common enemy comes first, and the order matters: GenerateEnemyInfos gives the
            // first of several kinds half of the amount.
            kinds.push_back(setting.commonEnemy);
            if (secondHalf) {
                kinds.insert(kinds.end(), setting.highWaveCommonEnemies.begin(),
                             setting.highWaveCommonEnemies.end());
            }
            break;
        case WaveKind::Elite:
            kinds = KindsOfClass(setting.eliteEnemies, setting.commonEnemy, secondHalf);
            break;
        case WaveKind::Special:
            kinds = KindsOfClass(setting.specialEnemies, setting.commonEnemy, secondHalf);
            break;
        case WaveKind::Terrible:
            kinds = KindsOfClass(setting.terribleEnemies, setting.commonEnemy, secondHalf);
            break;
        case WaveKind::SubBoss:
            kinds.push_back(setting.miniBoss);
            break;
        case WaveKind::Boss:
            kinds.push_back(setting.boss);
            break;
        default:
            throw Engine::Error("Wave " + std::to_string(waveIndex + 1) + " has no wave kind " +
                                std::to_string(static_cast<int>(waveKind)));
    }
    const WaveCustomize& wave = waves.at(static_cast<size_t>(waveIndex));
    auto infos = GenerateEnemyInfos(kinds, wave.amount, wave.multiplyInterval);
    if (bonus) {
        // Added after the split, so the bonus comes on top of the wave's amount. Its interval is
        // fixed at 1 and does not follow the enemy's speed or the wave's multiplier.
        infos.push_back({bonus->enemyKind, bonus->amount, 1.0f, true});
    }
    return infos;
}

std::vector<WaveEnemyInfo> WaveGenerator::GenerateEnemyInfos(const std::vector<EnemyKind>& kinds,
                                                             int totalAmount, float multiplyInterval) {
    std::vector<WaveEnemyInfo> infos;
    int remaining = totalAmount;
    const int n = static_cast<int>(kinds.size());
    for (int i = 0; i < n; ++i) {
        auto master = Master::GetEnemyMaster(kinds[i]);
        if (!master) {
            throw Engine::Error("Can't find master data: " + EnumToString(kinds[i]));
        }
        int amount = totalAmount;
        // A single kind takes the whole amount. With two kinds, halves are rounded down for the
        // first and the second gets the rest: 11 becomes 5 and 6.
        if (n >= 2) {
            amount = i == 0 ? totalAmount / 2 : remaining / (n - 1);
        }
        remaining -= amount;
        // Faster enemies follow each other more closely, and a multiplier of 2 halves the gap.
        // StageJson has already refused multipliers of zero or less for waves read from a
        // structure.
        infos.push_back(
            {kinds[i], amount, GameDefinitons::DEFAULT_INTERVAL / master->speed / multiplyInterval, false});
    }
    return infos;
}

}  // namespace Project
