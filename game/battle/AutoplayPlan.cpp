/*
 * Rates units and foundations for the bot from the terrain and the master data, without looking at
 * the running battle. Worth multiplies what a unit deals (Firepower) by the route it can use from
 * a foundation (Useful). Useful rests on Covered, which measures a circle, a blast or a line
 * depending on how the unit aims, and takes the aim itself from FixedTarget. Foundations and
 * targets are tile addresses while radii are world lengths, so distances go through World first.
 */
#include "game/battle/AutoplayPlan.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "game/data/GameDefinitons.h"
#include "game/data/Master.h"

namespace Project {

namespace {
glm::vec2 World(glm::ivec2 address) {
    return glm::vec2(address) * GameDefinitons::scale;
}

bool Contains(const std::vector<glm::ivec2>& list, glm::ivec2 address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}

// Null when the kind is not listed, and also when its entry is not a TowerMaster. Callers turn
// that into a score of zero, false or no target.
const TowerMaster* Unit(TowerKind kind) {
    for (const ITowerMaster* master : Master::GetTowerMasters()) {
        if (master->kind == kind) {
            return dynamic_cast<const TowerMaster*>(master);
        }
    }
    return nullptr;
}
}  // namespace

AutoplayPlan::AutoplayPlan(const TerrainData& board) : terrain(board) {
    for (glm::ivec2 tile : terrain.walkables) {
        // The last test drops repeats, as a tile may be listed more than once among the walkables.
        if (!Contains(terrain.starts, tile) && !Contains(terrain.ends, tile) && !Contains(skillTiles, tile)) {
            skillTiles.push_back(tile);
        }
    }
    // Nearest an end first: enemies there are about to take lives.
    auto toEnd = [this](glm::ivec2 tile) {
        // With no ends on the board, every tile keeps this value and the sort leaves them in
        // terrain order.
        float best = 1e9f;
        for (glm::ivec2 end : terrain.ends) {
            best = std::min(best, glm::distance(World(tile), World(end)));
        }
        return best;
    };
    // Stable, so tiles equally far from an end keep the terrain's order and the same board gives
    // the same list.
    std::stable_sort(skillTiles.begin(), skillTiles.end(),
                     [&](glm::ivec2 a, glm::ivec2 b) { return toEnd(a) < toEnd(b); });
}

int AutoplayPlan::RouteWithin(glm::vec2 centre, float radius) const {
    int count = 0;
    for (glm::ivec2 tile : terrain.walkables) {
        // Strict: a tile exactly at the radius is not counted.
        if (glm::distance(World(tile), centre) < radius) {
            ++count;
        }
    }
    return count;
}

int AutoplayPlan::Coverage(glm::ivec2 foundation, float radius) const {
    return RouteWithin(World(foundation), radius);
}

// An ailment counts as extra damage, with a floor: grade 0.1 is raised to 0.5 and adds 10, grade 2
// adds 40.
float AutoplayPlan::Firepower(TowerKind kind) {
    const float grade = AilmentGrade(kind);
    return Damage(kind) + (grade > 0.0f ? 20.0f * std::max(grade, 0.5f) : 0.0f);
}

// Strength 10 at 2 attacks a second gives 20; a collateral coefficient of 0.5 doubles it to 40;
// penetration 3 adds 0.3 for each of the two further enemies, giving 64. Very slow units are rated
// as if they attacked 0.2 times a second.
float AutoplayPlan::Damage(TowerKind kind) {
    const TowerMaster* unit = Unit(kind);
    if (!unit) {
        return 0.0f;
    }
    const TowerAttributeData attributes = unit->GetAttributes({});
    float damage = attributes.strength * std::max(attributes.attacksPerSecond, 0.2f);
    if (attributes.hasCollateralDamage) {
        damage *= 1.0f + std::max(attributes.collateralCoefficient, 0.0f) * 2.0f;
    }
    return damage * (1.0f + 0.3f * static_cast<float>(std::max(attributes.penetration - 1, 0)));
}

float AutoplayPlan::AilmentGrade(TowerKind kind) {
    const TowerMaster* unit = Unit(kind);
    if (!unit) {
        return 0.0f;
    }
    const TowerAttributeData attributes = unit->GetAttributes({});
    // Debuff kind 0 means no ailment. A real one with grade 0 still returns 0.1, so Firepower can
    // tell the two apart.
    return static_cast<int>(attributes.debuffKind) != 0 ? std::max(attributes.debuffGrade, 0.1f) : 0.0f;
}

float AutoplayPlan::Reach(TowerKind kind) {
    const TowerMaster* unit = Unit(kind);
    return unit ? unit->GetAttributes({}).radius : 0.0f;
}

// Zero means the unit would be of no use there, which makes Worth zero as well.
int AutoplayPlan::Covered(TowerKind kind, glm::ivec2 foundation) const {
    const TowerMaster* unit = Unit(kind);
    if (!unit) {
        return 0;
    }
    const TowerAttributeData attributes = unit->GetAttributes({});
    switch (unit->targetMethod) {
        case TargetMethod::FixedPosition: {
            // Only the blast around the aimed tile counts, however far the unit reaches.
            auto target = FixedTarget(kind, foundation);
            // The radius is at least one tile, so a unit with little or no blast still scores the
            // tile it aims at.
            return target ? RouteWithin(World(*target),
                                        std::max(attributes.collateralRadius, GameDefinitons::scale))
                          : 0;
        }
        case TargetMethod::FixedDirection: {
            auto target = FixedTarget(kind, foundation);
            // FixedTarget returned foundation plus a step, so the subtraction gives back the unit
            // step LineScore needs.
            return target ? LineScore(foundation, *target - foundation, attributes.radius) : 0;
        }
        default:
            return Coverage(foundation, attributes.radius);
    }
}

float AutoplayPlan::Useful(TowerKind kind, glm::ivec2 foundation) const {
    const int covered = Covered(kind, foundation);
    // Past the busy tiles a longer reach only helps a little (the unit starts on enemies sooner).
    return static_cast<float>(std::min(covered, busyTiles)) +
           0.25f * static_cast<float>(std::max(covered - busyTiles, 0));
}

// A cost of 1 leaves the value undivided, for callers that do their own division; the floor keeps
// a free unit from dividing by zero.
float AutoplayPlan::Worth(TowerKind kind, glm::ivec2 foundation, int cost) const {
    return Firepower(kind) * Useful(kind, foundation) / static_cast<float>(std::max(cost, 1));
}

bool AutoplayPlan::SeesCamouflage(TowerKind kind) {
    const TowerMaster* unit = Unit(kind);
    return unit && unit->GetAttributes({}).canDetectCamo;
}

// The step must be a unit vector along an axis, or the dot products would not be world lengths.
// For step (1, 0), a tile 3 ahead and 1 aside counts if within reach; one 2 aside or behind the
// unit does not.
int AutoplayPlan::LineScore(glm::ivec2 foundation, glm::ivec2 step, float reach) const {
    // Route tiles in reach within a tile of the line from the unit that way.
    int score = 0;
    for (glm::ivec2 tile : terrain.walkables) {
        const glm::vec2 offset = World(tile) - World(foundation);
        const float along = glm::dot(offset, glm::vec2(step));
        const float across = std::abs(glm::dot(offset, glm::vec2(-step.y, step.x)));
        if (along > 0.0f && along < reach && across <= GameDefinitons::scale) {
            ++score;
        }
    }
    return score;
}

// For FixedPosition the result is a route tile in reach; for any other method it is the
// neighbouring address in the best direction, which need not be on the route. Empty when nothing
// scores, so callers must test it.
std::optional<glm::ivec2> AutoplayPlan::FixedTarget(TowerKind kind, glm::ivec2 foundation) const {
    const TowerMaster* unit = Unit(kind);
    if (!unit) {
        return std::nullopt;
    }
    const float reach = unit->GetAttributes({}).radius;
    std::optional<glm::ivec2> best;
    int bestScore = 0;
    if (unit->targetMethod == TargetMethod::FixedPosition) {
        for (glm::ivec2 tile : terrain.walkables) {
            if (glm::distance(World(tile), World(foundation)) >= reach) {
                continue;
            }
            // The most route around it, then the nearest: a short flight lands where the enemy is.
            const int score = RouteWithin(World(tile), 2.0f * GameDefinitons::scale);
            const float near = glm::distance(World(tile), World(foundation));
            // A tile counts itself, so the first one in reach already beats the starting score of
            // 0.
            if (score > bestScore ||
                (score == bestScore && best && near < glm::distance(World(*best), World(foundation)))) {
                bestScore = score;
                best = tile;
            }
        }
        return best;
    }
    for (glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
        const int score = LineScore(foundation, step, reach);
        // Strict, so on a tie the direction listed earlier wins, and a direction that meets no
        // route is not chosen.
        if (score > bestScore) {
            bestScore = score;
            best = foundation + step;
        }
    }
    return best;
}

}  // namespace Project
