// The data assets as JSON text, read by every dataset reader of the units, enemies, map effects,
// stages and waves. Faults go to a report or come back as exceptions, never anything worse.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/data/DataReader.h"
#include "game/data/EnemyDataset.h"
#include "game/data/MapStatusEffectDataset.h"
#include "game/data/TowerDataset.h"
#include "game/data/ValidationReport.h"
#include "game/stages/StageJson.h"

namespace {

// Gives each reader its own try block, so a rejection by one does not keep the later ones from
// running on the same input. Only standard exceptions are absorbed; anything else leaves the
// function.
template <class Read>
void Attempt(Read read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so logging is switched off on the first input
    // and stays off for the rest.
    static const bool quiet = [] {
        Engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(data, data + size);
    } catch (const std::exception&) {
        // Text that does not parse ends here, so the readers below get well-formed JSON of any
        // shape.
        return 0;
    }
    Project::ValidationReport report;
    Project::DataReader reader("Data/Fuzzed", &report);
    Attempt([&] { Project::TowerDataset::Read(json, reader); });
    Attempt([&] { Project::EnemyDataset::Read(json, reader); });
    Attempt([&] { Project::MapStatusEffectDataset::Read(json, reader); });
    // The same three datasets again, this time through a reader that was given no report.
    Project::DataReader strict("Data/Fuzzed");
    Attempt([&] { Project::TowerDataset::Read(json, strict); });
    Attempt([&] { Project::EnemyDataset::Read(json, strict); });
    Attempt([&] { Project::MapStatusEffectDataset::Read(json, strict); });
    // The stage readers take no DataReader, so they run once each.
    Attempt([&] { Project::StageJson::ReadStageInfo(json, "Data/Fuzzed"); });
    Attempt([&] { Project::StageJson::ReadWaveSetting(json, "Data/Fuzzed"); });
    Attempt([&] { Project::StageJson::ReadWaveStructure(json, "Data/Fuzzed"); });
    Attempt([&] { Project::StageJson::ReadWaveManualCustomize(json, "Data/Fuzzed"); });
    return 0;
}
