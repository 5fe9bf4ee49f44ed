#include "game/progress/StageRecordData.h"

#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string_view>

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
    if (!dateTimeString.empty()) {
        data.dateTime = ParseDateTime(dateTimeString);
        if (!data.dateTime) {
            throw std::invalid_argument(
                "dateTimeString: not a date of the form yyyy-MM-dd HH:mm:ss that the clock "
                "can hold: " +
                dateTimeString);
        }
    }
    return data;
}

std::string StageRecordData::FormatDateTime(Clock::time_point time) {
    return Engine::Clock::FormatLocal(time, "%Y-%m-%d %H:%M:%S");
}

std::optional<StageRecordData::Clock::time_point> StageRecordData::ParseDateTime(const std::string& text) {
    // Exactly "dddd-dd-dd dd:dd:dd": no signs, spaces or short fields.
    static constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != shape.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) {
            return std::nullopt;
        }
    }
    auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) {
        return std::nullopt;
    }
    // The clock counts finely enough that it only spans a few centuries around 1970.
    using Seconds = std::chrono::seconds;
    const auto span = std::chrono::duration_cast<Seconds>(Clock::duration::max()).count() - 1;
    if (seconds > span || seconds < -span) {
        return std::nullopt;
    }
    return Clock::from_time_t(seconds);
}

}  // namespace Project
