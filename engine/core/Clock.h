#pragma once

#include <chrono>
#include <string>

namespace Engine {

// The wall clock. In headless runs it is virtual and advances with the frames, so runs repeat.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Seconds since the epoch as a double, for cooldowns measured on the wall clock.
    static double NowSeconds();

    // `time` in the local time zone, formatted by strftime's `format`.
    static std::string FormatLocal(TimePoint time, const char* format);

    static void UseVirtual(TimePoint start);
    static void UseReal();
    static bool IsVirtual();
    static void Advance(std::chrono::duration<double> seconds);
};

}  // namespace Engine
