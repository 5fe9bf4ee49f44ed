/*
 * Routes all three severities through one private writer, which drops the message while logging is
 * off, else hands it to the installed sink, or prints to stderr when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

namespace {
bool enabled = true;
Log::Sink sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::SetEnabled(bool value) {
    enabled = value;
}
bool Log::IsEnabled() {
    return enabled;
}

Log::Sink Log::SetSink(Sink value) {
    // The old sink is moved out before the assignment overwrites it, so a caller can put it back
    // later.
    Sink previous = std::move(sink);
    sink = std::move(value);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (!enabled) {
        return;
    }
    if (sink) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace Engine
