#pragma once

#include <string>

namespace Project {

// A label and a number ("X3", "+150"), built by appending: GCC 12 warns falsely on "lit" + to_string.
inline std::string Prefixed(const char* label, int number) {
    std::string text = label;
    text += std::to_string(number);
    return text;
}

}  // namespace Project
