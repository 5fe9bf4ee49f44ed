#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "tests/game/progress/ProgressTest.h"

using namespace Project;

namespace {

// Saves ever higher endless bests until it is killed, writing each level to `acks` once its save has
// returned: the levels the player was told are safe.
[[noreturn]] void SaveForever(int acks) {
    LocalData& progress = DataManager<LocalData>::Data();
    // A record of a couple of kilobytes, so there is something to tear.
    for (int n = static_cast<int>(progress.player.oneTimeEvents.size()); n < 150; ++n) {
        progress.player.oneTimeEvents.push_back("Event" + std::to_string(n));
    }
    for (int level = progress.player.bestEndlessLevel + 1;; ++level) {
        progress.player.bestEndlessLevel = level;
        if (!DataManager<LocalData>::Save() || ::write(acks, &level, sizeof level) != sizeof level) {
            ::_exit(3);
        }
    }
}

int LastAcknowledged(int acks, int before) {
    int level = before;
    int read = 0;
    while (::read(acks, &read, sizeof read) == sizeof read) {
        level = read;
    }
    return level;
}

}  // namespace

class SaveTrialsTest : public ProgressTest {};

TEST_F(SaveTrialsTest, KilledWhileSavingKeepsTheLastAcknowledgedRecord) {
    const auto storeFile = folder.path / "Store.json";
    std::mt19937 random(17);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    int acknowledged = 0;
    int saves = 0;
    for (int trial = 0; trial < 200; ++trial) {
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(acks[0]);
            SaveForever(acks[1]);
        }
        ::close(acks[1]);
        // Kill at a random moment once the child is saving, so every trial cuts into the loop.
        int first = 0;
        ASSERT_EQ(::read(acks[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        const int before = acknowledged;
        acknowledged = LastAcknowledged(acks[0], first);
        ::close(acks[0]);
        saves += acknowledged - before;

        // What the next launch reads: the acknowledged level, or the one whose save the kill cut short.
        Engine::KeyValueStore store(storeFile);
        const std::string stored = store.Get(DataManager<LocalData>::GetSaveKey());
        const LocalData saved =
            LocalData::FromJson(nlohmann::ordered_json::parse(EncryptUtils::Decrypt(stored)));
        ASSERT_GE(saved.player.bestEndlessLevel, acknowledged) << "trial " << trial;
        ASSERT_LE(saved.player.bestEndlessLevel, acknowledged + 1) << "trial " << trial;
        acknowledged = saved.player.bestEndlessLevel;
        ASSERT_FALSE(store.Has(DataManager<LocalData>::GetSaveKey() + ".Unreadable.1"));
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
    RecordProperty("AcknowledgedSaves", saves);
}
