#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Project {

// Kills of one enemy kind, stored by the kind's name so renumbering the kinds keeps the counts.
class EnemyRecordData {
public:
    std::string enemyKind;
    int killCount = 0;

    nlohmann::ordered_json ToJson() const;
    static EnemyRecordData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Project
