/*
 * Checks that reading a stage record accepts values that fit their fields and rejects the rest
 * with a message that can be traced to the data. The second argument of ReadStageInfo names the
 * record and opens each message; nested parts such as skills[0] are added to it before the field
 * name.
 */
#include "game/stages/StageJson.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

using Project::StageJson;
using Json = StageJson::Json;

namespace {

// One malformed record and the complete error text it must produce.
struct BadField {
    const char* json;
    const char* message;
};

class StageJsonNumbersTest : public ::testing::TestWithParam<BadField> {};

}  // namespace

// The life value is the largest 32-bit integer, so the limit itself is allowed. A whole number
// such as 1 is also fine in a float field.
TEST(StageJsonTest, NumbersWithinTheirFieldsRead) {
    const auto stage = StageJson::ReadStageInfo(
        Json::parse(R"({"life": 2147483647, "money": 0, "address": [-64, 63], "cameraCenter": [1, 2.5]})"),
        "s");
    EXPECT_EQ(stage.life, 2147483647);
    EXPECT_EQ(stage.address, glm::ivec2(-64, 63));
    EXPECT_EQ(stage.cameraCenter, glm::vec2(1.0f, 2.5f));
}

TEST_P(StageJsonNumbersTest, WrongTypesAndOutOfRangeNumbersNameTheField) {
    try {
        StageJson::ReadStageInfo(Json::parse(GetParam().json), "Data/StageDataset [s]");
        ADD_FAILURE() << "read " << GetParam().json;
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// 4294967296 is 2 to the power 32 and would wrap to 0 in 32 bits, and 4294967297 would wrap to 1
// and could pass for a category, so the range must be checked before narrowing. Likewise true must
// not be taken for 1, nor 2.7 be cut to 2.
INSTANTIATE_TEST_SUITE_P(
    Fields, StageJsonNumbersTest,
    ::testing::Values(
        BadField{R"({"life": true})",
                 "Data/StageDataset [s]: life: expected a whole number from -2147483648 to 2147483647, found "
                 "true"},
        BadField{R"({"money": 2.7})",
                 "Data/StageDataset [s]: money: expected a whole number from -2147483648 to 2147483647, "
                 "found 2.7"},
        BadField{R"({"money": 4294967296})",
                 "Data/StageDataset [s]: money: expected a whole number from "
                 "-2147483648 to 2147483647, found 4294967296"},
        BadField{R"({"isTested": 1})", "Data/StageDataset [s]: isTested: expected true or false, found 1"},
        BadField{R"({"title": 5})", "Data/StageDataset [s]: title: expected a text, found 5"},
        BadField{R"({"address": [1e300, 0]})",
                 "Data/StageDataset [s]: address: expected a whole number from "
                 "-2147483648 to 2147483647, found 1e+300"},
        BadField{R"({"category": 4294967297})", "Data/StageDataset [s]: category: has no member 4294967297"},
        BadField{R"({"skills": [{"skillKind": 0, "quantity": 1e300}]})",
                 "Data/StageDataset [s] skills[0]: quantity: expected a whole number from -2147483648 to "
                 "2147483647, found 1e+300"},
        BadField{R"({"waveSetting": {"multiplyEHP": 1e300}})",
                 "Data/StageDataset [s] waveSetting: multiplyEHP: expected a number from -3.40282e+38 to "
                 "3.40282e+38, found 1e+300"}));
