#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "game/data/TowerKind.h"

namespace Project {

// Travels with a deployed unit through its upgrades.
struct DeployableData {
    explicit DeployableData(TowerKind kind) : originalKind(kind) {}

    TowerKind originalKind;
    int killCount = 0;
    std::optional<glm::vec3> fixedTargetPosition;
};

}  // namespace Project
