#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which `fraction` of the samples lie (0.5 the median, 0.99 the 99th percentile).
inline double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}
