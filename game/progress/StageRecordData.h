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

    // "yyyy-MM-dd HH:mm:ss" in local time; none for text that is not of that form.
    static std::string FormatDateTime(Clock::time_point time);
    static std::optional<Clock::time_point> ParseDateTime(const std::string& text);
};

}  // namespace Project
