#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Project {

// One stage won at one difficulty.
class StageRecordData {
public:
    using Clock = std::chrono::system_clock;

    std::string stageId;
    int difficulty = 0;
    int bestScore = 0;
    // Stored only as "dateTimeString", in local time to the whole second.
    std::optional<Clock::time_point> dateTime;

    nlohmann::ordered_json ToJson() const;
    static StageRecordData FromJson(const nlohmann::ordered_json& json);

    // "yyyy-MM-dd HH:mm:ss" in local time; none for text that is not exactly of that form, names no
    // real date and time, or lies outside the years the clock can hold. Reading a record refuses such
    // a date; the empty text is a record with no date.
    static std::string FormatDateTime(Clock::time_point time);
    static std::optional<Clock::time_point> ParseDateTime(const std::string& text);
};

}  // namespace Project
