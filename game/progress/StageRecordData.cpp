/*
 * Converts one stage record to JSON and back, with its time carried as local text. ToJson writes
 * the time through FormatDateTime, and FromJson hands the text to ParseDateTime, so the two must
 * agree on the form. The text holds no time zone, so reading it under another zone gives another
 * instant.
 */
#include "game/progress/StageRecordData.h"

#include "engine/core/Clock.h"

#include <cstdio>
#include <ctime>
#include <limits>

#include "game/progress/RecordJson.h"

namespace Project {

nlohmann::ordered_json StageRecordData::ToJson() const {
    // The stored text is derived from the time at writing, so a changed dateTime is never stale.
    const std::string text = dateTime ? FormatDateTime(*dateTime) : std::string();
    return {
        {"stageId", stageId}, {"difficulty", difficulty}, {"bestScore", bestScore}, {"dateTimeString", text}};
}

StageRecordData StageRecordData::FromJson(const nlohmann::ordered_json& json) {
    RecordJson::RequireObject(json, "StageRecordData");
    StageRecordData data;
    RecordJson::Read(json, "stageId", data.stageId);
    RecordJson::Read(json, "difficulty", data.difficulty);
    RecordJson::Read(json, "bestScore", data.bestScore);
    std::string dateTimeString;
    RecordJson::Read(json, "dateTimeString", dateTimeString);
    data.dateTime = ParseDateTime(dateTimeString);
    return data;
}

std::string StageRecordData::FormatDateTime(Clock::time_point time) {
    return Engine::Clock::FormatLocal(time, "%Y-%m-%d %H:%M:%S");
}

std::optional<StageRecordData::Clock::time_point> StageRecordData::ParseDateTime(const std::string& text) {
    std::tm local{};
    int consumed = 0;
    // %n stores how many characters were read and is not counted among the six fields; comparing
    // it with the length refuses trailing text. Empty text yields no fields and so no date.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.size())) {
        return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0: 2024-03 becomes 124 and 2.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative value lets mktime work out whether daylight saving applies; the zero set above
    // would mean that it does not.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // The clock counts nanoseconds in 64 bits: about 292 years either side of 1970.
    constexpr std::time_t kClockSeconds = std::numeric_limits<Clock::rep>::max() / 1'000'000'000;
    // Four-digit years reach 9999, past what the clock can hold, so the range is tested before
    // from_time_t could overflow.
    if (seconds == static_cast<std::time_t>(-1) || seconds > kClockSeconds || seconds < -kClockSeconds) {
        return std::nullopt;
    }
    return Clock::from_time_t(seconds);
}

}  // namespace Project
