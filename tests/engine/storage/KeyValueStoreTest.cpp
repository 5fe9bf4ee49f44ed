#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/engine/storage/TempDataFolder.h"

using Engine::KeyValueStore;
using Engine::LogLevel;

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::filesystem::path StoreFile() const { return folder.path / "Store.json"; }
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
        EXPECT_TRUE(store.Delete("never there"));
    }
    KeyValueStore reopened(StoreFile());
    EXPECT_EQ(reopened.Get("a"), "uno");
    EXPECT_FALSE(reopened.Has("b"));
    EXPECT_FALSE(std::filesystem::exists(reopened.TemporaryFile()));
}

TEST_F(KeyValueStoreTest, ProcessKilledBeforeReplacingKeepsThePreviousSave) {
    {
        KeyValueStore store(StoreFile());
        ASSERT_TRUE(store.Set("progress", "old"));
        store.SetBeforeReplaceHook([] { _exit(3); });
        EXPECT_EXIT(store.Set("progress", "new"), ::testing::ExitedWithCode(3), "");
    }
    // The killed save left its complete temporary file behind; the store file is untouched.
    ASSERT_TRUE(std::filesystem::exists(folder.path / "Store.json.tmp"));
    KeyValueStore reopened(StoreFile());
    EXPECT_EQ(reopened.Get("progress"), "old");
    EXPECT_TRUE(folder.Logged(LogLevel::Warning, "unfinished save"));
    EXPECT_TRUE(reopened.Set("progress", "newer"));
    EXPECT_EQ(KeyValueStore(StoreFile()).Get("progress"), "newer");
}

TEST_F(KeyValueStoreTest, IgnoresATornTemporaryFile) {
    KeyValueStore(StoreFile()).Set("progress", "kept");
    TempDataFolder::WriteFile(folder.path / "Store.json.tmp", "{\"progress\":\"tor");
    EXPECT_EQ(KeyValueStore(StoreFile()).Get("progress"), "kept");
}

TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const std::string& broken :
         std::vector<std::string>{"{\"progress\":\"half", "[\"not\", \"an object\"]", "{\"progress\":5}"}) {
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
}

TEST_F(KeyValueStoreTest, FailedWriteReportsAndLeavesThePreviousFile) {
    KeyValueStore store(StoreFile());
    ASSERT_TRUE(store.Set("progress", "old"));
    const std::string before = TempDataFolder::ReadFile(StoreFile());
    // A folder in the way of the temporary file makes the write fail whoever runs the test.
    std::filesystem::create_directory(store.TemporaryFile());
    EXPECT_FALSE(store.Set("progress", "new"));
    EXPECT_FALSE(store.Delete("progress"));
    EXPECT_TRUE(folder.Logged(LogLevel::Error, "Cannot save"));
    EXPECT_EQ(store.Get("progress"), "old");
    EXPECT_EQ(TempDataFolder::ReadFile(StoreFile()), before);
}
