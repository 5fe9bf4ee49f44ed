#pragma once

#include <algorithm>
#include <cstddef>
#include <ctime>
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

// The calling thread's CPU time in microseconds: on a shared machine a step's own cost, without the
// time other programs held the core.
inline double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}
