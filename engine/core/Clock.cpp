/*
 * Gives the time from the system clock, or from a stored time point while virtual. UseVirtual sets
 * that point and Advance moves it; NowSeconds reads through Now, so both follow the same source.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace Engine {

namespace {
bool isVirtual = false;
Clock::TimePoint virtualNow;
}  // namespace

Clock::TimePoint Clock::Now() {
    return isVirtual ? virtualNow : std::chrono::system_clock::now();
}

double Clock::NowSeconds() {
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

std::string Clock::FormatLocal(TimePoint time, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // strftime returns 0 when the result does not fit the 64 bytes, and the text is then empty.
    const size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

void Clock::UseVirtual(TimePoint start) {
    isVirtual = true;
    virtualNow = start;
}

void Clock::UseReal() {
    isVirtual = false;
}

bool Clock::IsVirtual() {
    return isVirtual;
}

void Clock::Advance(std::chrono::duration<double> seconds) {
    // On the real clock this does nothing, so callers need not check the mode.
    if (isVirtual) {
        virtualNow += std::chrono::duration_cast<std::chrono::system_clock::duration>(seconds);
    }
}

}  // namespace Engine
