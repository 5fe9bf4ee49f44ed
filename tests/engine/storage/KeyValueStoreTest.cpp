/*
 * Saves, reopens and damages a key-value store on disk to check that a failed or interrupted save
 * leaves the previous record readable. The tests work in a temporary folder and often open another
 * KeyValueStore on the same file, because a new instance shows what reached the disk and not what
 * is in memory. Interruptions come from a hook that runs between writing the temporary file and
 * replacing the store file, and disk errors from a FaultyFileSystem handed to the store.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/reactive/PlayerNotice.h"
#include "tests/engine/storage/FaultyFileSystem.h"
#include "tests/engine/storage/TempDataFolder.h"

using Engine::KeyValueStore;
using Engine::LogLevel;

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::filesystem::path StoreFile() const { return folder.path / "Store.json"; }
    // Matches by prefix, so it finds the plain name and those with a suffix such as
    // Store.json.tmp-99-1.
    std::vector<std::filesystem::path> TemporaryFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            if (entry.path().filename().string().starts_with("Store.json.tmp")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    TempDataFolder folder;
};

TEST_F(KeyValueStoreTest, KeepsValuesAcrossReopening) {
    {
        KeyValueStore store(StoreFile());
        EXPECT_EQ(store.Get("missing", "fallback"), "fallback");
        EXPECT_TRUE(store.Set("a", "one"));
        EXPECT_TRUE(store.Set("b", "two\nlines \"quoted\""));
        EXPECT_TRUE(store.Set("a", "uno"));
        EXPECT_TRUE(store.Delete("b"));
        // Deleting a key that is not there counts as success.
        EXPECT_TRUE(store.Delete("never there"));
    }
    KeyValueStore reopened(StoreFile());
    EXPECT_EQ(reopened.Get("a"), "uno");
    EXPECT_FALSE(reopened.Has("b"));
    EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(KeyValueStoreTest, ProcessKilledBeforeReplacingKeepsThePreviousSave) {
    {
        KeyValueStore store(StoreFile());
        ASSERT_TRUE(store.Set("progress", "old"));
        store.SetBeforeReplaceHook([] { _exit(3); });
        // EXPECT_EXIT runs the statement in a child process, so the exit strikes there and this
        // process goes on. _exit skips destructors and exit handlers, as a kill would.
        EXPECT_EXIT(store.Set("progress", "new"), ::testing::ExitedWithCode(3), "");
    }
    // The killed save left its complete temporary file behind; the store file is untouched.
    ASSERT_EQ(TemporaryFiles().size(), 1u);
    KeyValueStore reopened(StoreFile());
    EXPECT_EQ(reopened.Get("progress"), "old");
    EXPECT_TRUE(folder.Logged(LogLevel::Warning, "unfinished save"));
    EXPECT_TRUE(reopened.Set("progress", "newer"));
    EXPECT_EQ(KeyValueStore(StoreFile()).Get("progress"), "newer");
}

TEST_F(KeyValueStoreTest, IgnoresATornTemporaryFile) {
    KeyValueStore(StoreFile()).Set("progress", "kept");
    // Names of older builds and of this one.
    TempDataFolder::WriteFile(folder.path / "Store.json.tmp", "{\"progress\":\"tor");
    TempDataFolder::WriteFile(folder.path / "Store.json.tmp-99-1", "{\"progress\":\"to");
    EXPECT_EQ(KeyValueStore(StoreFile()).Get("progress"), "kept");
    EXPECT_TRUE(TemporaryFiles().empty());
}

// The three texts fail differently: cut-off JSON, valid JSON that is not an object, and an object
// whose value is not a string. Each is set aside byte for byte.
TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    int notices = 0;
    auto told = Engine::PlayerNotice::Shown().Subscribe([&](const std::string&) { ++notices; });
    for (const std::string& broken :
         std::vector<std::string>{"{\"progress\":\"half", "[\"not\", \"an object\"]", "{\"progress\":5}"}) {
        // Each text gets an emptied folder, so exactly one file set aside is expected; WriteFile
        // creates the folder again.
        std::filesystem::remove_all(folder.path);
        TempDataFolder::WriteFile(StoreFile(), broken);
        KeyValueStore store(StoreFile());
        EXPECT_FALSE(store.Has("progress")) << broken;
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            if (entry.path().filename().string().starts_with("Store.json.corrupt-")) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u) << broken;
        EXPECT_EQ(TempDataFolder::ReadFile(aside[0]), broken);
        EXPECT_TRUE(store.Set("progress", "fresh"));
        EXPECT_EQ(TempDataFolder::ReadFile(aside[0]), broken);
    }
    EXPECT_TRUE(folder.Logged(LogLevel::Error, "kept as"));
    EXPECT_EQ(notices, 3) << "the player hears of each file set aside";
    told.Dispose();
}

TEST_F(KeyValueStoreTest, TwoWritersNeverShareATemporaryFile) {
    KeyValueStore first(StoreFile());
    KeyValueStore second(StoreFile());
    // The second copy saves in full while the first is between writing and replacing.
    bool secondSaved = false;
    first.SetBeforeReplaceHook([&] { secondSaved = second.Set("b", "two"); });
    EXPECT_TRUE(first.Set("a", "one"));
    EXPECT_TRUE(secondSaved);
    // The first store replaces last and writes its own record, which has no b, so the second save
    // is overwritten whole. The file is complete and not a mix of both.
    EXPECT_EQ(TempDataFolder::ReadFile(StoreFile()), R"({"a":"one"})");
    EXPECT_TRUE(TemporaryFiles().empty());
}

// One row of the fault table: passes counts the calls let through before the failing starts, and
// shortWrites limits the bytes taken per write, with 0 for no limit.
struct IoFault {
    const char* name;
    FaultyFileSystem::Call call;
    int error;
    int passes;
    size_t shortWrites;

    // Found by GoogleTest through the argument type, so a failing case prints its name instead of
    // raw bytes.
    friend void PrintTo(const IoFault& fault, std::ostream* out) { *out << fault.name; }
};

class KeyValueStoreFaultTest : public KeyValueStoreTest, public ::testing::WithParamInterface<IoFault> {};

TEST_P(KeyValueStoreFaultTest, FailedSaveIsReturnedAndKeepsTheOldRecord) {
    const IoFault& fault = GetParam();
    KeyValueStore store(StoreFile());
    ASSERT_TRUE(store.Set("progress", "old"));
    const std::string before = TempDataFolder::ReadFile(StoreFile());

    // Put in place only after a good save, so there is an old record to lose. The fault does not
    // wear off, so Set and Delete both fail.
    FaultyFileSystem disk(fault.call, fault.error, fault.passes);
    disk.shortWrites = fault.shortWrites;
    store.SetFileSystem(disk);
    EXPECT_FALSE(store.Set("progress", std::string(100, 'n')));
    EXPECT_FALSE(store.Delete("progress"));
    EXPECT_NE(store.LastError().find(std::strerror(fault.error)), std::string::npos) << store.LastError();
    EXPECT_TRUE(folder.Logged(LogLevel::Error, "Cannot save"));
    // The values in memory have to stay as they were too, or Get would return one that was never
    // saved.
    EXPECT_EQ(store.Get("progress"), "old");
    EXPECT_EQ(TempDataFolder::ReadFile(StoreFile()), before);
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(KeyValueStore(StoreFile()).Get("progress"), "old");

    store.SetFileSystem(Engine::FileSystem::Posix());
    EXPECT_TRUE(store.Set("progress", "new"));
    EXPECT_TRUE(store.LastError().empty());
}

using Call = FaultyFileSystem::Call;
// ShortWriteThenDiskFull lets one write of at most 7 bytes through and fails the next, so a
// cut-off temporary file is left to be removed.
INSTANTIATE_TEST_SUITE_P(Faults, KeyValueStoreFaultTest,
                         ::testing::Values(IoFault{"DiskFullOnCreate", Call::Open, ENOSPC, 0, 0},
                                           IoFault{"DiskFullOnWrite", Call::Write, ENOSPC, 0, 0},
                                           IoFault{"ShortWriteThenDiskFull", Call::Write, ENOSPC, 1, 7},
                                           IoFault{"IoErrorOnWrite", Call::Write, EIO, 0, 0},
                                           IoFault{"IoErrorOnFsync", Call::Sync, EIO, 0, 0},
                                           IoFault{"IoErrorOnClose", Call::Close, EIO, 0, 0},
                                           IoFault{"RenameRefused", Call::Rename, EACCES, 0, 0},
                                           IoFault{"IoErrorOnRename", Call::Rename, EIO, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, ShortWritesAndAFolderThatWillNotFlushStillSave) {
    KeyValueStore store(StoreFile());
    FaultyFileSystem shortWrites;
    // The record with its 50 characters is 65 bytes of JSON, so at 3 bytes a write the store needs
    // at least 22 writes, each going on where the last stopped.
    shortWrites.shortWrites = 3;
    store.SetFileSystem(shortWrites);
    EXPECT_TRUE(store.Set("progress", std::string(50, 'x')));
    EXPECT_EQ(KeyValueStore(StoreFile()).Get("progress"), std::string(50, 'x'));

    // The file's own fsync passes; the folder's fails after the rename has already put it in place.
    FaultyFileSystem folderSync(Call::Sync, EIO, 1);
    store.SetFileSystem(folderSync);
    EXPECT_TRUE(store.Set("progress", "flushed?"));
    EXPECT_EQ(KeyValueStore(StoreFile()).Get("progress"), "flushed?");
    EXPECT_TRUE(folder.Logged(LogLevel::Warning, "could not flush the folder"));
}
