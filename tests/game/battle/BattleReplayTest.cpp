#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "game/battle/BattleCommandQueue.h"
#include "game/battle/BattleRecording.h"
#include "game/battle/BattleSession.h"
#include "game/battle/HeadlessBattle.h"
#include "game/data/GameVersion.h"
#include "game/stages/BattleStarter.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using namespace Project;

class BattleReplayTest : public BattleTest {
protected:
    void TearDown() override {
        BattleStarter::SetFactory(nullptr);
        BattleTest::TearDown();
    }

    // A fresh application, as a second run of the game would have.
    void Again() {
        TearDown();
        SetUp();
    }

    // Runs until the session quits or `frames` are played; the report then.
    nlohmann::ordered_json Play(int frames) {
        for (int frame = 0; frame < frames && !app->quitRequested(); ++frame) {
            app->RunFrame();
        }
        return BattleSession::Report();
    }

    // Plays `frames`, then on until enemies walk (a wave may have just ended), so they are in the hash.
    nlohmann::ordered_json PlayIntoAWave(int frames) {
        auto report = Play(frames);
        for (int more = 0; more < 3000 && report["enemiesAlive"].get<int>() == 0; more += 10) {
            report = Play(10);
        }
        return report;
    }

    static std::string Temporary(const std::string& name) {
        // The process id keeps two suites running at once apart.
        return (std::filesystem::temp_directory_path() /
                ("zenkel-" + std::to_string(::getpid()) + "-" + name))
            .string();
    }
};

// Speed, and the bot or none (waves started as soon as they may).
class RecordAndReplay : public BattleReplayTest,
                        public ::testing::WithParamInterface<std::tuple<int, std::string>> {};

// The recording ends with enemies on the board (the frames run out first), so positions and lives of
// walking enemies, and with the bot its units and their kills, are in the hash; the replay must end
// on the same step with the same hash.
TEST_P(RecordAndReplay, TheReplayEndsOnTheRecordedHash) {
    const auto& [speed, bot] = GetParam();
    const std::string file = Temporary("replay-speed" + std::to_string(speed) + bot + ".json");
    std::string error;
    BattleSession::Options options;
    options.stageId = "stage-01";
    options.seed = 42;
    options.autoWaves = bot.empty();
    options.autoplay = bot;
    options.recordFile = file;
    ASSERT_TRUE(BattleSession::Start(*app, options, error)) << error;
    BattleCommandQueue::AddPlayer([speed = speed, asked = false](long long) mutable {
        if (!asked) {
            asked = true;
            EXPECT_TRUE(BattleCommandQueue::Run("speed", {std::to_string(speed)}));
        }
    });
    // The bot plays at speed 5 by itself, and needs a few waves to have units with kills.
    const auto recorded = PlayIntoAWave(bot.empty() ? 1200 / speed : 700);
    ASSERT_TRUE(BattleSession::Finish(error)) << error;
    EXPECT_GT(recorded["enemiesAlive"].get<int>(), 0) << "the hash covers enemies on the board";
    EXPECT_EQ(recorded["result"], "unfinished");
    if (!bot.empty()) {
        EXPECT_FALSE(recorded["unitsRelied"].empty()) << "the hash covers units";
    }

    Again();
    BattleSession::Options replay;
    replay.replayFile = file;
    ASSERT_TRUE(BattleSession::Start(*app, replay, error)) << error;
    const auto replayed = Play(5000);
    EXPECT_TRUE(replayed["replayMatches"].get<bool>()) << recorded.dump() << "\n" << replayed.dump();
    EXPECT_EQ(replayed["stateHash"], recorded["stateHash"]);
    EXPECT_EQ(replayed["hashStep"], recorded["hashStep"]);
    EXPECT_EQ(replayed["lives"], recorded["lives"]);
    EXPECT_EQ(replayed["seed"], 42);
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RecordAndReplay,
                         ::testing::Combine(::testing::Values(1, 5), ::testing::Values("", "strong")));

// The committed recordings still play as they did when they were made.
TEST_F(BattleReplayTest, CommittedRecordingsReplayToTheirHashes) {
    const std::filesystem::path folder = std::filesystem::path(ZENKEL_FIXTURES_DIR) / "replays";
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        Again();
        std::string error;
        BattleSession::Options replay;
        replay.replayFile = entry.path().string();
        ASSERT_TRUE(BattleSession::Start(*app, replay, error)) << error;
        const auto report = Play(100000);
        EXPECT_TRUE(report["replayMatches"].get<bool>()) << entry.path() << ": " << report.dump();
        ++played;
    }
    EXPECT_GE(played, 2);
}

struct Refusal {
    const char* name;
    std::string text;
    const char* says;
};

std::string Recording(const std::string& version, const std::string& commands = "[]") {
    return R"({"format": "zenkel-battle-recording", "formatVersion": 1, "gameVersion": ")" + version +
           R"(", "stage": "stage-01", "difficulty": 0, "seed": 3, "commands": )" + commands +
           R"(, "steps": 100, "stateHash": "00"})";
}

class RefusedRecording : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedRecording, SaysWhy) {
    std::string error;
    EXPECT_FALSE(BattleRecording::Parse(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedRecording,
    ::testing::Values(
        Refusal{"NotJson", "{\"format\": ", "not a JSON object"},
        Refusal{"OtherFormat", R"({"format": "save-game"})", "not a \"zenkel-battle-recording\""},
        Refusal{"NewerFormat", R"({"format": "zenkel-battle-recording", "formatVersion": 2})",
                "format version 2"},
        Refusal{"OtherGameVersion", Recording("0.0.1-old"), "recorded by game version 0.0.1-old"},
        Refusal{"CommandWithoutStep",
                Recording(GameVersion(), R"([{"command": "start-wave", "arguments": []}])"),
                "no \"step\" in command 1"},
        Refusal{"StepsOutOfOrder", Recording(GameVersion(), R"([{"step": 9, "command": "a", "arguments": []},
                                            {"step": 4, "command": "b", "arguments": []}])"),
                "out of order"},
        Refusal{"ArgumentsNotText",
                Recording(GameVersion(), R"([{"step": 1, "command": "speed", "arguments": [5]}])"),
                "\"arguments\" in command 1 has the wrong type"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleReplayTest, AMissingOrRefusedFileStartsNoBattle) {
    const std::string file = Temporary("replay-old.json");
    std::ofstream(file) << Recording("0.0.1-old");
    for (const std::string& path : {file, Temporary("replay-missing.json")}) {
        std::string error;
        BattleSession::Options replay;
        replay.replayFile = path;
        EXPECT_FALSE(BattleSession::Start(*app, replay, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(GameView::Instance(), nullptr);
    }
    std::filesystem::remove(file);
}

}  // namespace
