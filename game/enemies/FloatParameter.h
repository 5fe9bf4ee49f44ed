/*
 * Pairs a parameter's name with a float value, zero by default.
 */
#pragma once

#include <string>

namespace Project {

struct FloatParameter {
    std::string ParameterName;
    float Value = 0;
};

}  // namespace Project
