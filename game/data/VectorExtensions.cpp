/*
 * Converts between board tiles and world positions, and hands turning towards a target to YawLook.
 * The scaled conversions use GameDefinitons::scale as the tile size, so a tile converted to world
 * space and back should land on itself.
 */
#include "game/data/VectorExtensions.h"

#include <cmath>
#include <cstdint>

#include "engine/scene/Transform.h"
#include "game/data/GameDefinitons.h"
#include "game/framework/YawLook.h"

namespace Project {
namespace {

// Tile index along one axis: the division stays in single precision, the rounding goes to even.
std::int32_t TileOf(float coordinate) {
    double tiles = static_cast<double>(coordinate / GameDefinitons::scale);
    double rounded = std::round(tiles);
    // std::round moves ties away from zero, so exact halves are handled apart. Halving first
    // avoids a second tie: 2.5 becomes 1.25, rounds to 1 and gives 2, while 3.5 becomes 1.75,
    // rounds to 2 and gives 4.
    if (std::abs(tiles - std::trunc(tiles)) == 0.5) {
        rounded = 2.0 * std::round(tiles / 2.0);
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

glm::vec3 VectorExtensions::ToVector3InYPlaneScaled(glm::ivec2 grid) {
    return {static_cast<float>(grid.x) * GameDefinitons::scale, 0.0f,
            static_cast<float>(grid.y) * GameDefinitons::scale};
}

glm::vec3 VectorExtensions::ToVector3InYPlane(glm::ivec2 grid) {
    return {static_cast<float>(grid.x), 0.0f, static_cast<float>(grid.y)};
}

glm::ivec2 VectorExtensions::ToVector2InYPlaneScaled(glm::vec3 world) {
    // World z feeds the grid's y.
    return {TileOf(world.x), TileOf(world.z)};
}

glm::vec3 VectorExtensions::GetEulerAnglesInYPlane(glm::vec3 origin, glm::vec3 target) {
    return Orvane::Core::YawLook::EulerAnglesTowards(origin, target);
}

void VectorExtensions::LookAtObjectInYPlane(Engine::Transform& object, const Engine::Transform& target) {
    LookAtObjectInYPlane(object, target.position());
}

void VectorExtensions::LookAtObjectInYPlane(Engine::Transform& object, glm::vec3 target) {
    Orvane::Core::YawLook::Turn(object, target);
}

}  // namespace Project
