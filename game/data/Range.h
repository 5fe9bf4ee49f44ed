/*
 * Holds two float bounds, both zero by default, without ordering them.
 */
#pragma once

namespace Project {

struct Range {
    float min = 0.0f;
    float max = 0.0f;
};

}  // namespace Project
