/*
 * Parses short script texts and checks the resulting commands or the message of the error thrown.
 * Faults are expected at parse time, with file and line, so that a script is refused before
 * anything plays. The later tests cover rules between commands, the handler that vets battle
 * commands, and the command line options that go with scripted play.
 */
#include "app/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using App::Script;
using App::ScriptCommand;
using App::ScriptError;
using Kind = ScriptCommand::Kind;
using ::testing::HasSubstr;

// Commands come back sorted by frame, not in written order: quit is written first and ends up
// last. Those sharing a frame keep their written order, as the drag and the key at 5 show.
TEST(ScriptTest, ReadsEveryCommandInFrameOrder) {
    const Script script = Script::Parse(
        "# a comment\n"
        "\n"
        "at 30 quit\n"
        "at 2 tap 240 380\n"
        "at 5 drag 0 0 2400 1080 10\n"
        "  at 5 key Left Shift\n"
        "at 20 wheel -1.5\n"
        "at 20 screenshot shots/end frame.png\n",
        "play.txt");
    const auto& commands = script.commands();
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].kind, Kind::Tap);
    EXPECT_EQ(commands[0].line, 4);
    EXPECT_EQ(commands[0].from, glm::vec2(240, 380));
    EXPECT_EQ(commands[1].kind, Kind::Drag);
    EXPECT_EQ(commands[1].to, glm::vec2(2400, 1080));
    // Starting at 5 and lasting 10 frames, the drag lets go at 15.
    EXPECT_EQ(commands[1].LastFrame(), 15);
    EXPECT_EQ(commands[2].kind, Kind::Key);
    EXPECT_EQ(commands[2].key, SDLK_LSHIFT);
    EXPECT_EQ(commands[3].notches, -1.5f);
    // The file name is the rest of the line, spaces included.
    EXPECT_EQ(commands[4].text, "shots/end frame.png");
    EXPECT_EQ(commands[5].kind, Kind::Quit);
    EXPECT_EQ(script.LastFrame(), 30);
}

// A line to be refused and a fragment that its error message has to contain.
struct BadLine {
    const char* text;
    const char* fault;
};

class ScriptFaultTest : public ::testing::TestWithParam<BadLine> {};

// The bad line is always the second, after a good one.
TEST_P(ScriptFaultTest, NamesTheFileTheLineAndTheFault) {
    try {
        Script::Parse(std::string("at 1 key Escape\n") + GetParam().text + "\n", "play.txt");
        // FAIL returns from the test without throwing, so the handler below does not catch it.
        FAIL() << "accepted " << GetParam().text;
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("play.txt:2: "));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().fault));
    }
}

// The numeric cases sit just outside their ranges, such as X 2401 where 2400 is the limit. The
// last one is refused because Parse gets no handler here.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptFaultTest,
    ::testing::Values(BadLine{"tap 10 10", "starts with 'at FRAME'"},
                      BadLine{"at 0 tap 10 10", "FRAME must be a whole number from 1, not '0'"},
                      BadLine{"at 2.5 quit", "not '2.5'"}, BadLine{"at 3", "a command must follow"},
                      BadLine{"at 3 hop 1 2", "unknown command 'hop'"},
                      BadLine{"at 3 tap 10", "tap takes X Y, got 1"},
                      BadLine{"at 3 tap 2401 10", "X must be a number from 0 to 2400"},
                      BadLine{"at 3 tap 10 -1", "Y must be a number from 0 to 1080"},
                      BadLine{"at 3 tap 10 ten", "not 'ten'"},
                      BadLine{"at 3 drag 0 0 10 10 0", "drag FRAMES must be a whole number from 1"},
                      BadLine{"at 3 key NoSuchKey", "unknown key 'NoSuchKey'"},
                      BadLine{"at 3 key", "key takes a key name"}, BadLine{"at 3 wheel 0", "other than 0"},
                      BadLine{"at 3 screenshot", "screenshot takes a file name"},
                      BadLine{"at 3 quit now", "quit takes nothing"},
                      BadLine{"at 3 do start wave", "no battle commands available"}));

// A tap at frame 1 lets go at 2, which leaves 3 free. A drag of 5 frames from frame 1 lets go at
// 6, and a press in that same frame is already too early.
TEST(ScriptTest, OneGestureMustLetGoBeforeTheNextPresses) {
    EXPECT_NO_THROW(Script::Parse("at 1 tap 5 5\nat 3 tap 5 5\n", "a.txt"));
    try {
        Script::Parse("at 1 drag 0 0 10 10 5\nat 6 tap 5 5\n", "a.txt");
        FAIL();
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(),
                     "a.txt:2: tap at frame 6 starts before the drag of line 1 lets go at frame 6");
    }
}

TEST(ScriptTest, NothingMayActAfterTheRunEnds) {
    // The tap would need frame 10 to let go, but the run ends at 9.
    EXPECT_THROW(Script::Parse("at 9 tap 1 1\nat 9 quit\n", "a.txt"), ScriptError);
    const Script script = Script::Parse("at 10 drag 0 0 1 1 5\n", "a.txt");
    // The drag ends at 10 + 5 = 15, so a limit of 15 is enough and 14 is not. The second argument
    // becomes the end of the message.
    EXPECT_NO_THROW(script.RequireWithin(15, "--frames 15"));
    try {
        script.RequireWithin(14, "the run stops after --frames 14");
        FAIL();
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "a.txt:1: drag acts until frame 15 but the run stops after --frames 14");
    }
}

// Accepts the bare command start. Check answers with an empty string to accept and with the reason
// to refuse; Run stays empty because these tests parse without playing.
class StartOnly : public App::ScriptDoHandler {
public:
    std::string Check(const std::string& name, const std::vector<std::string>& args) const override {
        if (name != "start") {
            return "unknown battle command";
        }
        return args.empty() ? "" : "start takes nothing";
    }
    void Run(const std::string&, const std::vector<std::string>&) override {}
};

TEST(ScriptTest, BattleCommandsGoThroughTheirHandler) {
    StartOnly handler;
    const Script script = Script::Parse("at 4 do start\n", "a.txt", &handler);
    ASSERT_EQ(script.commands().size(), 1u);
    EXPECT_EQ(script.commands()[0].kind, Kind::Do);
    EXPECT_EQ(script.commands()[0].text, "start");
    try {
        Script::Parse("at 4 do start now\n", "a.txt", &handler);
        FAIL();
    } catch (const ScriptError& error) {
        // The reason from Check is appended to the position and the command name.
        EXPECT_STREQ(error.what(), "a.txt:1: do start: start takes nothing");
    }
}

TEST(ScriptTest, MissingFileIsAnError) {
    EXPECT_THROW(Script::Load("/nonexistent/play.txt"), ScriptError);
}

TEST(CommandLineTest, ReadsTheScriptedPlayOptions) {
    std::string error;
    auto options = App::ParseCommandLine(
        {"--window", "1280x576", "--seed", "0", "--data", "d", "--script", "s.txt", "--report", "r.json"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->windowWidth, 1280);
    EXPECT_EQ(options->windowHeight, 576);
    EXPECT_EQ(options->seed, 0u);
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->script, "s.txt");
    EXPECT_EQ(options->report, "r.json");
    // Besides broken forms, this covers a width of zero and one that is too large.
    for (const char* size : {"1280", "0x10", "10x", "x10", "20000x10", "12x12x"}) {
        EXPECT_FALSE(App::ParseCommandLine({"--window", size}, error)) << size;
    }
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit seed can hold.
    for (const char* seed : {"-1", "4294967296", "seven"}) {
        EXPECT_FALSE(App::ParseCommandLine({"--seed", seed}, error)) << seed;
    }
}

}  // namespace
