#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/data/ValidationReport.h"

namespace Project {

// Loads every data asset of the game data model from the resource root and reports each problem
// with its asset path and record.
void CheckDataAssets(ValidationReport& report);

// The same checks on documents already loaded, e.g. altered copies; `path` names them in the report.
void CheckTowerDataset(const nlohmann::ordered_json& json, std::string_view path, ValidationReport& report);
void CheckEnemyDataset(const nlohmann::ordered_json& json, std::string_view path, ValidationReport& report);
void CheckMapStatusEffectDataset(const nlohmann::ordered_json& json, std::string_view path,
                                 ValidationReport& report);

}  // namespace Project
