#include <gtest/gtest.h>

#include "game/stages/StageAssetChecks.h"

TEST(StageAssetChecksTest, ShippedStagesPass) {
    Project::ValidationReport report;
    Project::CheckStageAssets(report);
    for (const auto& problem : report.Problems()) {
        ADD_FAILURE() << problem;
    }
}
