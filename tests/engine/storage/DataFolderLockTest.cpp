/*
 * Checks the data folder lock between real processes, since it is another process that must be
 * refused. OtherCopy forks a child that takes the lock and keeps it until told to quit. The test
 * then tries the same folder from its own process and watches the result, the shared store and the
 * notice shown to the player.
 */
#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/reactive/PlayerNotice.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/engine/storage/TempDataFolder.h"

using Engine::DataFolderLock;

namespace {

// Another running copy of the game: a child process that holds the folder's lock until released.
class OtherCopy {
public:
    // Two pipes keep the processes in step. The parent's read on ready blocks until the child has
    // reported whether it got the lock. The child then blocks on release, which reaches end of
    // file when the parent closes its end.
    explicit OtherCopy(const std::filesystem::path& folder) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const char held = DataFolderLock::Acquire(folder) == DataFolderLock::Result::Held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            char ignored;
            (void)!::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseFd = release[1];
        char held = 'n';
        // Stays false if the child ended without reporting, since read then returns 0.
        locked = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~OtherCopy() { Quit(); }

    // Waits for the child to exit, so its lock is gone on return. Resetting pid makes a second
    // call, such as the destructor's, do nothing.
    void Quit() {
        if (pid > 0) {
            ::close(releaseFd);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

    bool locked = false;

private:
    pid_t pid = -1;
    int releaseFd = -1;
};

}  // namespace

TEST(DataFolderLockTest, ASecondCopyOfTheGameSavesNothingAndIsTold) {
    TempDataFolder folder;
    // Released before the fork, so that the child and not this process is the holder.
    DataFolderLock::Release();
    OtherCopy other(folder.path);
    ASSERT_TRUE(other.locked);

    std::vector<std::string> notices;
    auto listening =
        Engine::PlayerNotice::Shown().Subscribe([&](const std::string& text) { notices.push_back(text); });
    EXPECT_EQ(DataFolderLock::Acquire(folder.path), DataFolderLock::Result::HeldByAnotherProcess);
    auto& store = Engine::KeyValueStore::Shared();
    EXPECT_TRUE(store.IsReadOnly());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0],
              "The game is already running. This copy saves nothing; close it and play in the other one.");
    EXPECT_FALSE(store.Set("progress", "second copy"));
    EXPECT_NE(store.LastError().find("another copy of the game is running"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "Store.json"));

    // Once the other copy has quit, the folder is ours.
    other.Quit();
    EXPECT_EQ(DataFolderLock::Acquire(folder.path), DataFolderLock::Result::Held);
    // Acquiring a lock this process already holds succeeds again.
    EXPECT_EQ(DataFolderLock::Acquire(folder.path), DataFolderLock::Result::Held);
    listening.Dispose();
    DataFolderLock::Release();
}

TEST(DataFolderLockTest, AFolderThatCannotHoldALockIsReported) {
    TempDataFolder folder;
    TempDataFolder::WriteFile(folder.path / "file", "not a folder");
    EXPECT_EQ(DataFolderLock::Acquire(folder.path / "file"), DataFolderLock::Result::Failed);
    EXPECT_TRUE(folder.Logged(Engine::LogLevel::Error, "Cannot lock the data folder"));
}
