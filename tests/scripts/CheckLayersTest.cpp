/*
 * Runs the scripts/check-layers script through bash and checks its exit code and messages. The
 * fixture builds a small source tree with a layering table that the script accepts; a test then
 * adds or replaces one or two files to break one rule, and Check runs the script and leaves its
 * text in `output` for the assertions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Two levels up from the fixtures folder, so the macro must not end in a slash: parent_path would
// then only strip the slash.
const fs::path repository = fs::path(ZENKEL_FIXTURES_DIR).parent_path().parent_path();

// scripts/check-layers over a small tree of its own: a table and a few sources.
class CheckLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests run in parallel, and so may whole suites: a tree each per test and process.
        tree =
            fs::path(testing::TempDir()) /
            ("zenkel_layers_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(getpid()));
        fs::remove_all(tree);
        // The second table, under another heading, would allow core to include scene. Only the
        // rows under Layering may count, or the forbidden include below would pass.
        Write("docs/architecture.md",
              "# Map\n\n## Layering\n\n| Folder | May include |\n|---|---|\n"
              "| `engine/core` | |\n| `engine/scene` | `engine/core` |\n| `game/*` | `engine/*` |\n\n"
              "## The frame\n\n| `engine/core` | `engine/scene` |\n");
        Write("engine/core/Time.h", "#pragma once\n#include <vector>\n");
        Write("engine/scene/Scene.h", "#pragma once\n#include \"engine/core/Time.h\"\n");
        // Stage.h is never written, so the script must judge an include by its path alone.
        Write("game/data/deep/Stage.cpp",
              "#include \"engine/scene/Scene.h\"\n#include \"game/data/deep/Stage.h\"\n");
    }
    void TearDown() override { fs::remove_all(tree); }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((tree / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the script reads it.
        std::ofstream(tree / file) << text;
    }

    int Check(const fs::path& root) {
        const std::string command =
            "bash '" + (repository / "scripts/check-layers").string() + "' '" + root.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        output.clear();
        char buffer[512];
        // Reads to the end before pclose, so the script can finish writing.
        while (fgets(buffer, sizeof buffer, pipe)) {
            output += buffer;
        }
        const int status = pclose(pipe);
        // A script ended by a signal gives -1, which matches neither expected code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path tree;
    std::string output;
};

TEST_F(CheckLayersTest, TheGameItselfFollowsItsTable) {
    EXPECT_EQ(Check(repository), 0) << output;
}

TEST_F(CheckLayersTest, AllowedIncludesPass) {
    EXPECT_EQ(Check(tree), 0) << output;
}

TEST_F(CheckLayersTest, ForbiddenIncludeFailsNamingFileAndLine) {
    Write("engine/core/Time.cpp",
          "#include \"engine/core/Time.h\"\n\n  #  include \"engine/scene/Scene.h\"\n");
    EXPECT_EQ(Check(tree), 1);
    EXPECT_THAT(
        output,
        HasSubstr(
            "engine/core/Time.cpp:3: engine/core may not include engine/scene (\"engine/scene/Scene.h\")"));
}

TEST_F(CheckLayersTest, EngineNeverIncludesGame) {
    Write("engine/scene/Scene.cpp", "#include \"game/data/deep/Stage.h\"\n");
    EXPECT_EQ(Check(tree), 1);
    EXPECT_THAT(output, HasSubstr("engine/scene/Scene.cpp:1: engine/scene may not include game"));
}

TEST_F(CheckLayersTest, FolderMissingFromTheTableFails) {
    Write("engine/audio/Sound.h", "#pragma once\n");
    Write("engine/core/Log.cpp", "#include \"Log.h\"\n");
    EXPECT_EQ(Check(tree), 1);
    EXPECT_THAT(output, HasSubstr("engine/audio/Sound.h: folder engine/audio is not in the layering table"));
    EXPECT_THAT(output, HasSubstr("engine/core/Log.cpp:1: include \"Log.h\" must start at the source root"));
}

TEST_F(CheckLayersTest, TableThatAllowsACycleFails) {
    Write("docs/architecture.md",
          "## Layering\n\n| `engine/core` | `engine/scene` |\n| `engine/scene` | `engine/core` |\n| `game/*` "
          "| |\n");
    EXPECT_EQ(Check(tree), 1);
    // Stage.cpp still includes engine/scene, which this table denies to game, so exit code 1 alone
    // would not prove that the cycle was noticed.
    EXPECT_THAT(output, HasSubstr("allows a cycle"));
}

}  // namespace
