/*
 * Checks the JSON form of the saved records in both directions. ToJson has to give an exact text
 * with its fields in a fixed order; FromJson fills absent keys with defaults and skips unknown
 * ones, but throws when a value that is present has the wrong type or range. Dates travel as
 * local-time text in whole seconds, so the expected moments are built with LocalTime.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PreferenceData.h"

using namespace Project;
using Json = nlohmann::ordered_json;

namespace {

// The C calendar structure counts years from 1900 and months from 0, so March 2024 is passed as
// 124 and 2.
StageRecordData::Clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date; 0 would
    // shift summer times by an hour where it does.
    local.tm_isdst = -1;
    return StageRecordData::Clock::from_time_t(std::mktime(&local));
}

}  // namespace

TEST(RecordsTest, FreshRecordsWriteCompactJsonInFieldOrder) {
    // Compared as text, so field order, the absence of spaces and "1.0" instead of "1" all count.
    // The ordered JSON type is needed for this, as the plain one sorts its keys by name.
    EXPECT_EQ(
        LocalData().ToJson().dump(),
        "{\"player\":{\"bills\":0,\"bestExerciseLevel\":0,\"isSkipExercise\":false,\"selectedHero\":\"\","
        "\"oneTimeEvents\":[],\"bestEndlessLevel\":0,\"stageListMode\":false},\"stageRecords\":[],"
        "\"enemyRecords\":[]}");
    EXPECT_EQ(PreferenceData().ToJson().dump(),
              "{\"musicVolume\":1.0,\"soundVolume\":1.0,\"hapticVibration\":true}");
    EXPECT_EQ(DebugData().ToJson().dump(),
              "{\"debugMode\":false,\"skipTutotials\":false,\"minimumStage\":false,\"hasLotsOfMoney\":false,"
              "\"unlockAllTowers\":false,\"unlockAllStages\":false}");
    EXPECT_EQ(PlayerData().ToJson().dump(),
              "{\"musicVolume\":1.0,\"soundVolume\":1.0,\"hapticVibration\":true,\"stageResults\":[]}");
}

TEST(RecordsTest, StageDateIsStoredAsLocalTextAndReadBack) {
    StageRecordData record;
    record.stageId = "Stage_3";
    record.difficulty = 1;
    record.bestScore = 7;
    record.dateTime = LocalTime(2024, 3, 3, 14, 5, 0);
    const Json json = record.ToJson();
    // Single-digit parts are padded to two digits, which the parser also insists on when it reads
    // the text back.
    EXPECT_EQ(json.dump(),
              "{\"stageId\":\"Stage_3\",\"difficulty\":1,\"bestScore\":7,\"dateTimeString\":\"2024-03-03 "
              "14:05:00\"}");
    const auto back = StageRecordData::FromJson(json);
    EXPECT_EQ(back.dateTime, record.dateTime);

    // Sub-second parts are not kept; a record with no time writes an empty text and reads back as none.
    EXPECT_EQ(StageRecordData().ToJson()["dateTimeString"], "");
    EXPECT_FALSE(StageRecordData::FromJson(StageRecordData().ToJson()).dateTime);
    // Parsing reports failure by returning no value and does not throw; a date without a time and
    // a date with trailing text both count as failures.
    for (const char* bad : {"", "yesterday", "2024-03-03", "2024-03-03 14:05:00 extra"}) {
        EXPECT_FALSE(StageRecordData::ParseDateTime(bad)) << bad;
    }
}

TEST(RecordsTest, DatesAreExactRealAndWithinTheClock) {
    // Accepted because 2024 is a leap year; the same day in 2023 is among the refused dates below.
    EXPECT_EQ(StageRecordData::ParseDateTime("2024-02-29 23:59:59"), LocalTime(2024, 2, 29, 23, 59, 59));
    // A clock that counts nanoseconds in 64 bits around 1970 reaches from 1677 to 2262, so 2200
    // fits while 2300 and 1600 do not.
    EXPECT_EQ(StageRecordData::ParseDateTime("2200-01-01 00:00:00"), LocalTime(2200, 1, 1, 0, 0, 0));
    // The first texts break the fixed layout of digits and separators; the next ones fit the
    // layout but name days or times that do not exist. mktime alone would not object to those: it
    // would turn month 13 into January of the following year.
    for (const char* bad :
         {"8-0-203:4:5", "2024-3-3 14:05:00", "+024-03-03 14:05:00", "2024-03-03 14:05:0 ",
          "2024-03-03T14:05:00", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
          "2024-03-00 00:00:00", "2024-03-03 24:00:00", "2024-03-03 14:60:00", "2024-03-03 14:05:60",
          // Beyond the years the clock holds, which once came back as 1715.
          "2300-01-01 00:00:00", "9999-12-31 23:59:59", "1600-01-01 00:00:00"}) {
        EXPECT_FALSE(StageRecordData::ParseDateTime(bad)) << bad;
        Json record = {{"stageId", "Stage_1"}, {"dateTimeString", bad}};
        // Inside a record the same text is an error and not "no time", so a damaged date refuses
        // the record where an empty one is accepted.
        EXPECT_THROW(StageRecordData::FromJson(record), std::invalid_argument) << bad;
    }
}

TEST(RecordsTest, NumbersAndFlagsAreReadStrictly) {
    // Both ends of the 32-bit range are still valid, which fixes the limits that the refused
    // numbers below just exceed.
    EXPECT_EQ(
        LocalData::FromJson(Json::parse(R"({"player":{"bills":2147483647,"bestEndlessLevel":-2147483648}})"))
            .player.bills,
        2147483647);
    // A whole number is fine for a fractional field, though the reverse is refused: 2.0 is no
    // valid count of bills.
    EXPECT_FLOAT_EQ(PreferenceData::FromJson(Json::parse(R"({"musicVolume":1})")).musicVolume, 1.0f);
    // Plain casts would hide several of these: 4294967296 would become 0, -2147483649 would become
    // 2147483647, and 18446744073709551615 would become -1.
    for (const char* text :
         {R"({"player":{"bills":true}})", R"({"player":{"bills":2.7}})", R"({"player":{"bills":2.0}})",
          R"({"player":{"bills":4294967296}})", R"({"player":{"bills":-2147483649}})",
          R"({"player":{"bills":1e300}})", R"({"player":{"isSkipExercise":1}})",
          R"({"player":{"oneTimeEvents":[1]}})", R"({"player":{"selectedHero":false}})",
          R"({"stageRecords":[{"difficulty":true}]})",
          R"({"enemyRecords":[{"killCount":18446744073709551615}]})"}) {
        EXPECT_THROW(LocalData::FromJson(Json::parse(text)), std::invalid_argument) << text;
    }
    // 1e300 is a valid double but too large for the float field, where it would not stay finite.
    for (const char* text :
         {R"({"musicVolume":1e300})", R"({"soundVolume":true})", R"({"hapticVibration":0})"}) {
        EXPECT_THROW(PreferenceData::FromJson(Json::parse(text)), std::invalid_argument) << text;
    }
    EXPECT_THROW(DebugData::FromJson(Json::parse(R"({"debugMode":1})")), std::invalid_argument);
    try {
        LocalData::FromJson(Json::parse(R"({"player":{"bestEndlessLevel":4294967296}})"));
    } catch (const std::invalid_argument& fault) {
        // The message names the field, the allowed range and the value found, so a refused record
        // can be traced to one number.
        EXPECT_STREQ(
            fault.what(),
            "bestEndlessLevel: expected a whole number from -2147483648 to 2147483647, found 4294967296");
    }
}

TEST(RecordsTest, LocalDataRoundTrip) {
    LocalData data;
    data.player.bills = 3;
    data.player.bestExerciseLevel = 4;
    data.player.isSkipExercise = true;
    data.player.selectedHero = "HeroA";
    data.player.oneTimeEvents = {"Welcome", "Ünïcode"};
    data.player.bestEndlessLevel = 12;
    data.player.stageListMode = true;
    StageRecordData stage;
    stage.stageId = "Stage_1";
    stage.dateTime = LocalTime(2023, 12, 31, 23, 59, 59);
    data.stageRecords = {stage};
    data.enemyRecords = {{"Zenkel", 5}, {"Egg", 1}};

    // Comparing two dumps covers the written fields at once, including the escaping of non-ASCII
    // text.
    const std::string text = data.ToJson().dump();
    const LocalData back = LocalData::FromJson(Json::parse(text));
    EXPECT_EQ(back.ToJson().dump(), text);
    // Equal dumps would not reveal a value that ToJson drops both times, so a few fields are
    // checked against their source.
    EXPECT_EQ(back.stageRecords.at(0).dateTime, stage.dateTime);
    EXPECT_EQ(back.enemyRecords.at(1).enemyKind, "Egg");
    EXPECT_EQ(back.player.oneTimeEvents.at(1), "Ünïcode");
}

TEST(RecordsTest, ReadingKeepsDefaultsForAbsentKeysAndIgnoresUnknownOnes) {
    // hapticVibration is left out and stays true, its default, while volumeBoost belongs to no
    // field and is passed over.
    const auto preferences =
        PreferenceData::FromJson(Json::parse(R"({"musicVolume":0.25,"soundVolume":0.5,"volumeBoost":9})"));
    EXPECT_FLOAT_EQ(preferences.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(preferences.soundVolume, 0.5f);
    EXPECT_TRUE(preferences.hapticVibration);

    // Defaults also apply inside a nested object: giving one field of the player leaves the others
    // as in a fresh record.
    const auto local = LocalData::FromJson(Json::parse(R"({"player":{"bestExerciseLevel":2},"extra":[1]})"));
    EXPECT_EQ(local.player.bestExerciseLevel, 2);
    EXPECT_FALSE(local.player.isSkipExercise);
    EXPECT_TRUE(local.stageRecords.empty());

    EXPECT_TRUE(DebugData::FromJson(Json::parse(R"({"unlockAllTowers":true})")).unlockAllTowers);
}

TEST(RecordsTest, TextOfTheWrongShapeIsRefused) {
    // These are all valid JSON, so the refusal has to come from FromJson. A bare null is refused
    // too and not taken as an empty record, and lists and objects do not stand in for each other.
    for (const char* text : {"5", "null", R"({"player":{"bills":"many"}})", R"({"stageRecords":{}})",
                             R"({"enemyRecords":[{"killCount":"x"}]})", R"({"player":[]})"}) {
        EXPECT_ANY_THROW(LocalData::FromJson(Json::parse(text))) << text;
    }
}
