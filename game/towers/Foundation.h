#pragma once

#include <glm/glm.hpp>

namespace Project {

// A foundation and whatever stands on it share one identity on the board: its address.
inline int InstanceID(glm::ivec2 address) {
    return address.y * 1000 + address.x + 1;
}

// The selection while the player picks a target tile for no unit (a skill): it is no foundation's.
inline constexpr int targetChoiceID = -1;

}  // namespace Project
