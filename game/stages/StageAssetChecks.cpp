/*
 * Collects the data problems of all stages in one report instead of stopping at the first.
 * CheckStageAssets reloads the catalogue and the island effects, then sends each stage through the
 * theme, terrain and wave checks; built-in stages go through CheckBuiltIn, which also compares
 * their waves and tower stock with the terrain. The helpers write to the same ValidationReport and
 * turn an Engine::Error into an entry, so one bad record does not hide the next. A catalogue that
 * cannot be loaded ends the run early, because the later checks read it.
 */
#include "game/stages/StageAssetChecks.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/Master.h"
#include "game/stages/EndlessChains.h"
#include "game/stages/GameContext.h"
#include "game/stages/WaveGenerator.h"
#include "game/stages/WaveGroupData.h"
#include "game/terrain/TerrainReader.h"

namespace Project {

namespace {

constexpr const char* kDataset = "Data/StageDataset";
// The world map is a grid of 128 by 128 tiles around the origin.
constexpr int kMapLow = -64;
constexpr int kMapHigh = 63;

bool Contains(const std::vector<glm::ivec2>& list, const glm::ivec2& a) {
    return std::find(list.begin(), list.end(), a) != list.end();
}

// Reads the terrain with the log muted; none when it cannot be read.
std::optional<TerrainData> CheckTerrain(ValidationReport& report, const std::string& record,
                                        const std::string& terrainFile) {
    const std::string path = "Terrains/" + terrainFile;
    // Tested before reading, so a missing image gets its own message instead of a reader error.
    if (!Engine::Resources::Exists(path, ".png")) {
        report.Problem(path, record, "terrain image not found");
        return std::nullopt;
    }
    // The old sink is kept because it has to be put back on the error path as well as the normal
    // one; otherwise later log lines would be swallowed too.
    auto previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    TerrainData terrain;
    try {
        terrain = TerrainReader::ReadByFileName(terrainFile);
    } catch (const Engine::Error& e) {
        Engine::Log::SetSink(previous);
        report.Problem(path, record, e.what());
        return std::nullopt;
    }
    Engine::Log::SetSink(previous);
    if (terrain.routes.empty()) {
        report.Problem(path, record, "terrain has no routes");
    }
    // Each start needs a route that begins on it and finishes on one of the ends; a route from
    // another start does not count. front() and back() rely on every route holding at least one
    // tile.
    for (const auto& start : terrain.starts) {
        const bool routed = std::any_of(terrain.routes.begin(), terrain.routes.end(), [&](const auto& route) {
            return route.front() == start && Contains(terrain.ends, route.back());
        });
        if (!routed) {
            report.Problem(path, record,
                           "start (" + std::to_string(start.x) + ", " + std::to_string(start.y) +
                               ") has no route to an end");
        }
    }
    // A terrain with route problems is still returned, so the caller can go on to compare waves
    // and foundations with it.
    return terrain;
}

// Uses the same lookup as WaveGenerator::GenerateEnemyInfos, which throws for a kind that has no
// record.
void CheckKind(ValidationReport& report, const std::string& path, const std::string& record, EnemyKind kind) {
    if (!Master::GetEnemyMaster(kind)) {
        report.Problem(path, record,
                       "wave names enemy kind " + EnumToString(kind) + ", which has no enemy record");
    }
}

void CheckWaveList(ValidationReport& report, const std::string& path, const std::string& record,
                   const WaveList& waves, const std::optional<TerrainData>& terrain) {
    for (const auto& entry : waves) {
        auto group = dynamic_cast<const WaveGroupData*>(entry.get());
        // Separators carry nothing to check.
        if (!group) {
            continue;
        }
        for (const auto& info : group->waveEnemies) {
            CheckKind(report, path, record, info.kind);
        }
        // Routes count from zero: with two routes, 0 and 1 pass and 2 is reported. A group with
        // route -1 passes, and without a terrain the route is not checked at all.
        if (terrain && group->route >= static_cast<int>(terrain->routes.size())) {
            report.Problem(path, record,
                           "wave group uses route " + std::to_string(group->route) + " but the terrain has " +
                               std::to_string(terrain->routes.size()));
        }
    }
}

void CheckSetting(ValidationReport& report, const std::string& record, const StageInfo& info, int order) {
    const WaveSetting& s = info.waveSetting;
    // The kinds of a structure stage are looked up directly, because a generated list shows only
    // those its waves call for. Hand-made lists take no kinds from the setting, so there it is
    // left alone.
    if (s.structure != StageWaveStructure::waves_manually) {
        std::vector<EnemyKind> kinds{s.commonEnemy, s.miniBoss, s.boss};
        for (const auto* list :
             {&s.highWaveCommonEnemies, &s.eliteEnemies, &s.specialEnemies, &s.terribleEnemies}) {
            kinds.insert(kinds.end(), list->begin(), list->end());
        }
        for (EnemyKind kind : kinds) {
            CheckKind(report, kDataset, record, kind);
        }
    }
    auto previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    // The generator treats only 2, extreme, differently, so 0 also covers 1.
    for (int difficulty : {0, 2}) {
        try {
            CheckWaveList(report, kDataset, record, WaveGenerator::GetWaves(info, difficulty, order),
                          std::nullopt);
        } catch (const Engine::Error& e) {
            report.Problem(kDataset, record, e.what());
            // Stops after the first failure, so a problem shared by both difficulties is reported
            // once.
            break;
        }
    }
    Engine::Log::SetSink(previous);
}

void CheckTheme(ValidationReport& report, const std::string& record, const GameContext& context,
                const MapStatusEffectDataset* effects) {
    // effects is null when the dataset could not be read. CheckStageAssets has reported that
    // already, so it is not repeated for each stage.
    if (effects && !effects->Find(context.terrainTheme)) {
        report.Problem(std::string(MapStatusEffectDataset::path), record,
                       "no entry for theme " + EnumToString(context.terrainTheme));
    }
}

void CheckBuiltIn(ValidationReport& report, const GameContext& context,
                  const MapStatusEffectDataset* effects) {
    CheckTheme(report, context.title, context, effects);
    auto terrain = CheckTerrain(report, context.title, context.terrainFile);
    if (context.waves) {
        CheckWaveList(report, "Terrains/" + context.terrainFile, context.title, *context.waves, terrain);
    }
    int units = 0;
    for (const auto& stock : context.availableTowers) {
        // A negative quantity counts as no units and cannot offset another stock: quantities 3, -1
        // and 2 make 5 units, which need at least 5 foundations.
        units += std::max(stock.quantity, 0);
    }
    if (terrain && static_cast<int>(terrain->foundations.size()) < units) {
        report.Problem("Terrains/" + context.terrainFile, context.title,
                       "has " + std::to_string(terrain->foundations.size()) + " foundations for " +
                           std::to_string(units) + " units");
    }
}

}  // namespace

void CheckStageAssets(ValidationReport& report) {
    try {
        // Reloading makes the report describe the asset as it is now, not a catalogue loaded
        // earlier.
        GameContext::LoadStageDataset();
    } catch (const Engine::Error& e) {
        report.Problem(kDataset, "", e.what());
        return;
    }
    // Every theme a stage uses needs its island effects; none when the asset cannot be read.
    std::shared_ptr<const MapStatusEffectDataset> effects;
    try {
        effects = GameContext::LoadMapStatusEffectDataset();
    } catch (const Engine::Error& e) {
        report.Problem(std::string(MapStatusEffectDataset::path), "", e.what());
    }
    const auto& list = GameContext::GetList();
    std::set<std::string> ids;
    for (const auto& context : list) {
        // The title stands in as the record name, so a stage without an id can still be found in
        // the report.
        const std::string record = context->stageId.empty() ? context->title : context->stageId;
        if (context->stageId.empty()) {
            // insert tells whether the id was new. A repeated id matters because
            // StageManager::GetStageIndex returns the first match, so the later stage could not be
            // reached by its id.
            report.Problem(kDataset, record, "stage has no stageId");
        } else if (!ids.insert(context->stageId).second) {
            report.Problem(kDataset, record, "stageId is used by an earlier stage");
        }
        const glm::ivec2 a = context->address;
        // Both limits belong to the map: 63 passes and 64 is reported.
        if (a.x < kMapLow || a.x > kMapHigh || a.y < kMapLow || a.y > kMapHigh) {
            report.Problem(kDataset, record,
                           "address (" + std::to_string(a.x) + ", " + std::to_string(a.y) +
                               ") lies outside the map (" + std::to_string(kMapLow) + " to " +
                               std::to_string(kMapHigh) + ")");
        }
        CheckTheme(report, record, *context, effects.get());
        CheckTerrain(report, record, context->terrainFile);
        CheckSetting(report, record, *context->stageInfo, context->stageOrder);
    }
    // Positions count from zero, so the list must hold at least firstStage + 1 stages.
    if (static_cast<int>(list.size()) <= EndlessChains::firstStage) {
        report.Problem(
            kDataset, "",
            "the endless mode needs a stage at position " + std::to_string(EndlessChains::firstStage));
    }
    for (const auto* builtIns : {&GameContext::exercises(), &GameContext::experiments()}) {
        for (const auto& context : *builtIns) {
            CheckBuiltIn(report, *context, effects.get());
        }
    }
    CheckTerrain(report, "balance lab", "lab");
}

}  // namespace Project
