/*
 * Runs the stage asset checks twice, once over the shipped data, which must yield no problem, and
 * once over a fixture catalogue with known faults. The checks gather problems in a report instead
 * of stopping at the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/stages/StageAssetChecks.h"
#include "tests/game/stages/StageFixture.h"

namespace {

// Matches a part of the message, so a test need not repeat the whole text.
bool Reported(const Project::ValidationReport& report, const std::string& part) {
    return std::any_of(report.Problems().begin(), report.Problems().end(),
                       [&](const std::string& problem) { return problem.find(part) != std::string::npos; });
}

class StageAssetChecksFixture : public StageFixture {};

}  // namespace

TEST(StageAssetChecksTest, ShippedStagesPass) {
    Project::ValidationReport report;
    Project::CheckStageAssets(report);
    for (const auto& problem : report.Problems()) {
        // Adds one failure per problem, so a single run lists them all.
        ADD_FAILURE() << problem;
    }
}

TEST_F(StageAssetChecksFixture, FaultyCatalogueNamesEachFault) {
    Project::ValidationReport report;
    Project::CheckStageAssets(report);
    EXPECT_TRUE(Reported(report, "stageId is used by an earlier stage"));
    EXPECT_TRUE(Reported(report, "address (64, -64) lies outside the map (-64 to 63)"));
    EXPECT_FALSE(Reported(report, "address (-5, 9)"));
    EXPECT_TRUE(Reported(report, "Terrains/t [a]: terrain image not found"));
    EXPECT_TRUE(Reported(report, "the endless mode needs a stage at position 10"));
    EXPECT_TRUE(Reported(report, "Data/MapStatusEffect [a]: no entry for theme Ice"));
}
