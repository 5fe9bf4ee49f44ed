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
    // Made by the capture tool from the board and unit templates, not shipped yet.
    EXPECT_TRUE(Names(report, "Images/Enemy/Thumbnails/Zenkel"));
    EXPECT_TRUE(Names(report, "Images/Stage/Thumbnails/"));
    // Painted and shipped.
    EXPECT_FALSE(Names(report, "Images/Skills/"));
    EXPECT_FALSE(Names(report, "Images/UI/"));
    Project::Master::Clear();
}

}  // namespace
