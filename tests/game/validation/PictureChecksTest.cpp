#include "game/validation/PictureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/Master.h"

namespace {

bool Names(const Project::ValidationReport& report, const std::string& picture) {
    return std::any_of(report.Problems().begin(), report.Problems().end(), [&](const std::string& problem) {
        return problem.find(picture) != std::string::npos;
    });
}

TEST(PictureChecksTest, NamesEveryMissingPictureAndNoneThatShips) {
    Project::Master::Clear();
    Project::ValidationReport report;
    Project::CheckNamedPictures(report);
    // Stage thumbnails are not shipped yet.
    EXPECT_TRUE(Names(report, "Images/Stage/Thumbnails/"));
    // Captured or painted, and shipped.
    EXPECT_FALSE(Names(report, "Images/Enemy/Thumbnails/Zenkel"));
    EXPECT_FALSE(Names(report, "Images/Towers/New/Cannon"));
    EXPECT_FALSE(Names(report, "Images/Skills/"));
    EXPECT_FALSE(Names(report, "Images/UI/"));
    Project::Master::Clear();
}

}  // namespace
