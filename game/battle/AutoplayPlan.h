#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "game/data/TowerKind.h"
#include "game/terrain/TerrainData.h"

namespace Project {

class ITowerMaster;

// What the bot reads off the board before it spends: how much of the route each foundation's unit
// would reach, what a unit is worth per coin there, and where a fixed-target unit should aim.
class AutoplayPlan {
public:
    explicit AutoplayPlan(const TerrainData& terrain);

    // Route tiles whose world position lies strictly closer than `radius` world units to `foundation`.
    int Coverage(glm::ivec2 foundation, float radius) const;
    // Damage a unit of `kind` deals per second as its master data says, ailments counted as damage
    // (a slowed or stuck enemy takes the other units' shots for longer); 0 for supporters.
    static float Firepower(TowerKind kind);
    // The same without the ailments: what the unit's hits take off enemies by themselves.
    static float Damage(TowerKind kind);
    // The ailment's grade (a slow's depth, a freeze's strength), 0 for a unit that inflicts none.
    static float AilmentGrade(TowerKind kind);
    // The unit's reach in world units; 0 for supporters.
    static float Reach(TowerKind kind);
    // Route tiles a unit of `kind` on `foundation` works on: those in reach, for a fixed position those
    // its blast reaches around the aimed tile, for a fixed direction those along its line.
    int Covered(TowerKind kind, glm::ivec2 foundation) const;
    // Firepower times the route it covers on `foundation` (up to `busyTiles`: a unit fires at one
    // enemy at a time, so reach beyond what keeps it busy adds little), per coin of `cost`.
    float Worth(TowerKind kind, glm::ivec2 foundation, int cost) const;
    // The route it covers as Worth counts it: in full up to `busyTiles`, a quarter beyond.
    float Useful(TowerKind kind, glm::ivec2 foundation) const;
    static bool SeesCamouflage(TowerKind kind);
    static constexpr int busyTiles = 8;
    // The tile a unit on `foundation` with a fixed target should aim at: for a fixed position, the
    // route tile in reach with the most route around it; for a fixed direction, the neighbour
    // towards the most route in reach. None when nothing of the route is in reach.
    std::optional<glm::ivec2> FixedTarget(TowerKind kind, glm::ivec2 foundation) const;
    // Route tiles without starts and ends, nearest the goal first (skills land there).
    const std::vector<glm::ivec2>& SkillTiles() const { return skillTiles; }

private:
    int RouteWithin(glm::vec2 centre, float radius) const;
    int LineScore(glm::ivec2 foundation, glm::ivec2 step, float reach) const;

    const TerrainData& terrain;
    std::vector<glm::ivec2> skillTiles;
};

}  // namespace Project
