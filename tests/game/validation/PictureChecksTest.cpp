/*
 * Runs the picture check on the shipped assets and then on a folder that lacks the images, and
 * searches the reported problems for picture paths. The master data and the resource root are
 * shared by the whole process, so the tests clear the first around each check and the second test
 * puts the root back before it asserts.
 */
#include "game/validation/PictureChecks.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "game/data/Master.h"

namespace {

// Matches part of a problem's text, so a folder such as Images/Skills/ stands for any picture
// below it.
bool Names(const Project::ValidationReport& report, const std::string& picture) {
    return std::any_of(report.Problems().begin(), report.Problems().end(), [&](const std::string& problem) {
        return problem.find(picture) != std::string::npos;
    });
}

TEST(PictureChecksTest, NamesEveryMissingPictureAndNoneThatShips) {
    Project::Master::Clear();
    Project::ValidationReport report;
    Project::CheckNamedPictures(report);
    // Captured or painted, and shipped.
    EXPECT_TRUE(report.Ok()) << report.Problems().front();
    EXPECT_FALSE(Names(report, "Images/Stage/Thumbnails/"));
    EXPECT_FALSE(Names(report, "Images/Enemy/Thumbnails/Zenkel"));
    EXPECT_FALSE(Names(report, "Images/Towers/New/Cannon"));
    EXPECT_FALSE(Names(report, "Images/Skills/"));
    EXPECT_FALSE(Names(report, "Images/UI/"));
    Project::Master::Clear();
}

// The same assets without their pictures: every picture a screen or record names is reported.
TEST(PictureChecksTest, NamesThePicturesThatAreMissing) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("zenkel-pictures-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // Only these folders are linked, so Images does not exist under the new root. Removing the
    // root later deletes the links and leaves the real assets alone.
    for (const char* folder : {"Data", "Prefabs", "Terrains", "Settings"}) {
        fs::create_directory_symlink(fs::path(ZENKEL_ASSETS_DIR) / folder, root / folder);
    }
    Engine::Resources::SetRoot(root);
    Project::Master::Clear();
    Project::ValidationReport report;
    Project::CheckNamedPictures(report);
    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    Project::Master::Clear();
    fs::remove_all(root);
    EXPECT_TRUE(Names(report, "Images/Enemy/Thumbnails/Zenkel"));
    EXPECT_TRUE(Names(report, "Images/Towers/Cannon"));
    EXPECT_TRUE(Names(report, "Images/Stage/Thumbnails/"));
}

}  // namespace
