/*
 * Starts the built game as a separate process and judges it by its exit status, output, report and
 * screenshots. A test writes its script into a fresh folder, runs the game there and reads back
 * the files it left. The tests expect status 0 for a good run, 1 when a file cannot be written and
 * 2 when the script is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources/Image.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Runs the game itself headless in a folder of its own, as anyone checking it would.
class ScriptedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder = fs::path(testing::TempDir()) /
                 ("zenkel_script_" + std::to_string(::getpid()) + "_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void WriteScript(const std::string& text) { std::ofstream(folder / "play.txt") << text; }

    // The exit status; the run's output lands in `output`.
    int Run(const std::string& arguments) {
        // Changing into the folder makes relative paths in scripts and options land there. The
        // given arguments come after --seed 3, so a test can pass its own --seed to replace it.
        // Error output is merged into the pipe so that messages can be checked too.
        const std::string command = "cd '" + folder.string() +
                                    "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" ZENKEL_APP_BINARY
                                    "' --headless --demo --data data --seed 3 " +
                                    arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        // A test may call Run several times, and each call has to show its own output alone.
        output.clear();
        char buffer[512];
        // Reading to the end before pclose keeps the game from blocking on a full pipe. Lines
        // longer than the buffer arrive in pieces and are joined again by appending.
        while (fgets(buffer, sizeof buffer, pipe)) {
            output += buffer;
        }
        const int status = pclose(pipe);
        // A run killed by a signal has no exit status; -1 matches none that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    nlohmann::json Report() const { return nlohmann::json::parse(std::ifstream(folder / "report.json")); }

    // The colour at a point of a screenshot, origin top left.
    Engine::Color PixelAt(const std::string& file, int x, int y) const {
        auto image = Engine::Image::LoadPng(folder / file);
        EXPECT_TRUE(image) << file;
        // Image rows count from the bottom, so y 0 reads row height - 1. If loading failed, the
        // test has already been marked as failed and a default colour is returned.
        return image ? image->GetPixel(x, image->height - 1 - y) : Engine::Color();
    }

    // Whether two screenshots differ anywhere in a box, origin top left.
    bool BoxDiffers(const std::string& a, const std::string& b, glm::ivec2 min, glm::ivec2 max) const {
        auto first = Engine::Image::LoadPng(folder / a);
        auto second = Engine::Image::LoadPng(folder / b);
        EXPECT_TRUE(first && second);
        // The box includes min and leaves out max, and has to fit inside both pictures. If a
        // picture is missing, the loop is skipped and the result is false, with the failure
        // already recorded.
        for (int y = min.y; first && second && y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                if (first->GetPixel(x, first->height - 1 - y) !=
                    second->GetPixel(x, second->height - 1 - y)) {
                    return true;
                }
            }
        }
        return false;
    }

    fs::path folder;
    std::string output;
};

// The box of the showcase sits here in a 1200 x 540 picture; it starts red and Repaint turns it teal.
constexpr int boxX = 550, boxY = 225;

// Taps use 2400 x 1080 reference points while the pictures are 1200 x 540, so the tap at (240,
// 380) lands on picture point (120, 190).
TEST_F(ScriptedRunTest, TapsOnTheShowcaseButtonsTakeEffect) {
    WriteScript(
        "# Burst twice, look, then repaint the box and look again\n"
        "at 5 screenshot before.png\n"
        "at 10 tap 240 380\n"
        "at 20 tap 240 380\n"
        "at 25 screenshot burst.png\n"
        "at 30 tap 600 380\n"
        "at 40 screenshot repainted.png\n");
    ASSERT_EQ(Run("--window 1200x540 --script play.txt --report report.json"), 0) << output;
    const nlohmann::json report = Report();
    EXPECT_EQ(report["frames"], 40) << "a headless script ends with its last command";
    EXPECT_EQ(report["screens"], nlohmann::json::array());
    EXPECT_TRUE(report["battle"].is_null());
    EXPECT_EQ(report["showcase"]["status"], "The box is now #3AA6A0");

    const Engine::Color before = PixelAt("before.png", boxX, boxY);
    // The margin of 0.2 asks for a clear red, not an exact shade.
    EXPECT_GT(before.r, before.g + 0.2f) << "red at first";
    const Engine::Color after = PixelAt("repainted.png", boxX, boxY);
    EXPECT_GT(after.g, after.r + 0.2f) << "teal once Repaint was tapped";
    // The status line under the panel's heading reads differently after each tap.
    const glm::ivec2 statusMin(40, 125), statusMax(380, 150);
    EXPECT_TRUE(BoxDiffers("before.png", "burst.png", statusMin, statusMax));
    EXPECT_TRUE(BoxDiffers("burst.png", "repainted.png", statusMin, statusMax));
}

// Equal seeds must give equal pixels over the whole picture. The third run, with another seed,
// proves that the seed has an effect; without it the test would also pass for a spray that is not
// random.
TEST_F(ScriptedRunTest, SameSeedDrawsTheSameSpray) {
    // The fountain's particles are the random part of the picture.
    auto shoot = [&](int seed, const char* file) {
        WriteScript("at 3 tap 240 380\nat 30 screenshot " + std::string(file) + "\n");
        EXPECT_EQ(Run("--window 600x270 --script play.txt --seed " + std::to_string(seed)), 0) << output;
    };
    shoot(11, "a.png");
    shoot(11, "b.png");
    shoot(12, "c.png");
    const glm::ivec2 whole(600, 270);
    EXPECT_FALSE(BoxDiffers("a.png", "b.png", {0, 0}, whole));
    EXPECT_TRUE(BoxDiffers("a.png", "c.png", {0, 0}, whole));
}

TEST_F(ScriptedRunTest, DataFolderHoldsThePictureOfARunWithoutDisplay) {
    // Without --headless and without a display the game says so and leaves a picture behind.
    const std::string command = "cd '" + folder.string() +
                                "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" ZENKEL_APP_BINARY
                                "' --data mine --frames 2 > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(folder / "mine" / "zenkel-headless.png"));
}

TEST_F(ScriptedRunTest, ReportFollowsQuitAndTheStatusOfTheLastTap) {
    WriteScript("at 3 tap 240 380\nat 8 tap 240 380\nat 12 quit\n");
    ASSERT_EQ(Run("--script play.txt --report report.json --frames 100"), 0) << output;
    const nlohmann::json report = Report();
    // The quit at 12 wins over the limit of 100 frames.
    EXPECT_EQ(report["frames"], 12);
    EXPECT_EQ(report["showcase"]["status"], "Splash number 2!");
}

TEST_F(ScriptedRunTest, BadLineStopsTheGameBeforeItStarts) {
    WriteScript("at 5 screenshot early.png\nat 10 tap 240 380\nat 12 tap 240 3800\n");
    EXPECT_EQ(Run("--script play.txt --report report.json"), 2);
    EXPECT_THAT(output, HasSubstr("play.txt:3: Y must be a number from 0 to 1080"));
    EXPECT_FALSE(fs::exists(folder / "report.json"));
    EXPECT_FALSE(fs::exists(folder / "early.png"));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("ran ")));
}

TEST_F(ScriptedRunTest, ScriptLongerThanTheFramesIsABadLine) {
    // The tap lets go one frame after it presses, hence the 51 in the message.
    WriteScript("at 50 tap 1 1\n");
    EXPECT_EQ(Run("--script play.txt --frames 10"), 2);
    EXPECT_THAT(output, HasSubstr("play.txt:1: tap acts until frame 51 but the run stops after --frames 10"));
}

// Covers the three ways to ask for a file: a script command, --report and --screenshot. Missing
// folders are not created, and the last check makes sure that success is not announced after a
// failed write.
TEST_F(ScriptedRunTest, UnwritableScreenshotOrReportFailsTheRun) {
    WriteScript("at 3 screenshot missing/folder/shot.png\n");
    EXPECT_EQ(Run("--script play.txt"), 1);
    EXPECT_THAT(output, HasSubstr("screenshot missing/folder/shot.png failed"));

    WriteScript("at 3 quit\n");
    EXPECT_EQ(Run("--script play.txt --report missing/report.json"), 1);
    EXPECT_THAT(output, HasSubstr("cannot write the report missing/report.json"));
    EXPECT_EQ(Run("--frames 3 --screenshot missing/shot.png"), 1);
    EXPECT_THAT(output, ::testing::Not(HasSubstr("wrote frame")));
}

}  // namespace
