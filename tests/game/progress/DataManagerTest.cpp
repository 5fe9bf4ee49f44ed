/*
 * Exercises the cycle in which a record is changed in memory, encrypted into the key-value store
 * and read back. Tests edit the object behind Data(), call Save() to write it, then Clear() to
 * drop the memory copy so that the next Data() has to go to the store. The base fixture puts the
 * progress record in real mode over a temporary folder, and expected store contents are computed
 * with the same cipher instead of being spelled out. The failure tests plant bad text, a failing
 * file system or bad cipher settings, then check both what is returned and what stays stored.
 */
#include "game/progress/DataManager.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Error.h"
#include "engine/reactive/PlayerNotice.h"
#include "engine/resources/Resources.h"
#include "game/progress/PreferenceData.h"
#include "tests/engine/storage/FaultyFileSystem.h"
#include "tests/game/progress/ProgressTest.h"

using namespace Project;
using Engine::KeyValueStore;

class DataManagerTest : public ProgressTest {
protected:
    // Reads the raw cipher text past DataManager, so a test can tell what was stored from what is
    // merely in memory.
    static std::string Stored() { return KeyValueStore::Shared().Get("Project.LocalData"); }
    // Can be compared with Stored() by equality because encrypting the same text gives the same
    // cipher text each time.
    static std::string FreshCipher() { return EncryptUtils::Encrypt(LocalData().ToJson().dump()); }
};

TEST_F(DataManagerTest, KeysAreTheRecordNames) {
    EXPECT_EQ(DataManager<LocalData>::GetSaveKey(), "Project.LocalData");
    EXPECT_EQ(DataManager<PreferenceData>::GetSaveKey(), "Project.PreferenceData");
    EXPECT_EQ(DataManager<DebugData>::GetSaveKey(), "Project.DebugData");
}

TEST_F(DataManagerTest, FirstLaunchYieldsDefaultsAndStoresThem) {
    EXPECT_EQ(DataManager<LocalData>::Data().player.bestExerciseLevel, 0);
    // Reading alone is enough to write: the first Data() on an empty store also saves the defaults
    // it returns.
    EXPECT_EQ(Stored(), FreshCipher());
    EXPECT_FALSE(folder.Logged(Engine::LogLevel::Error, ""));
}

TEST_F(DataManagerTest, SavedRecordIsReadBackAfterClear) {
    DataManager<LocalData>::Data().player.bestEndlessLevel = 9;
    ASSERT_TRUE(DataManager<LocalData>::Save());
    DataManager<LocalData>::Data().player.bestEndlessLevel = 11;  // never saved
    // Without this, Data() would hand back the memory copy with 11 and show nothing about the
    // store.
    DataManager<LocalData>::Clear();
    EXPECT_EQ(DataManager<LocalData>::Data().player.bestEndlessLevel, 9);
    EXPECT_EQ(EncryptUtils::Decrypt(Stored()), DataManager<LocalData>::Data().ToJson().dump());
}

TEST_F(DataManagerTest, UnreadableValueIsReplacedByDefaultsAndKeptAside) {
    // The values fail at successively later steps: Base64 decoding, decryption, JSON parsing, the
    // outer shape, a field's type, a number's range and a date's range. For instance, 4294967296
    // is 2^32, which a careless cast to a 32-bit int would turn into 0.
    const std::string cases[] = {
        "not base64!",
        EncryptUtils::ToBase64("sixteen bytes!!!"),
        EncryptUtils::Encrypt("not json"),
        EncryptUtils::Encrypt("[1,2]"),
        EncryptUtils::Encrypt(R"({"player":{"bills":"many"}})"),
        EncryptUtils::Encrypt(R"({"player":{"bestEndlessLevel":4294967296}})"),
        EncryptUtils::Encrypt(
            R"({"stageRecords":[{"stageId":"Stage_1","dateTimeString":"2300-01-01 00:00:00"}]})"),
    };
    // Backup keys are numbered from 1 and move on with each bad value, so the third case is
    // expected under the suffix 3.
    int n = 0;
    int notices = 0;
    auto listening = Engine::PlayerNotice::Shown().Subscribe([&](const std::string&) { ++notices; });
    for (const auto& bad : cases) {
        ++n;
        ASSERT_TRUE(KeyValueStore::Shared().Set("Project.LocalData", bad));
        // Drops the defaults cached by the previous round; otherwise the value just planted would
        // not be read.
        DataManager<LocalData>::Clear();
        EXPECT_EQ(DataManager<LocalData>::Data().ToJson(), LocalData().ToJson()) << bad;
        EXPECT_EQ(Stored(), FreshCipher()) << bad;
        EXPECT_EQ(KeyValueStore::Shared().Get("Project.LocalData.Unreadable." + std::to_string(n)), bad);
        EXPECT_EQ(notices, n) << "the player is told of each record kept aside";
    }
    // The listener refers to the local counter, so it is ended before the counter goes out of
    // scope.
    listening.Dispose();
    EXPECT_TRUE(folder.Logged(Engine::LogLevel::Error, "Cannot read saved Project.LocalData"));
}

TEST_F(DataManagerTest, UnreadableValueThatCannotBeKeptIsNotSavedOver) {
    ASSERT_TRUE(KeyValueStore::Shared().Set("Project.LocalData", "garbage"));
    // The bad value is planted while writes still work. From here neither a backup nor the
    // defaults can be written, which leaves the stored text as the sole copy.
    FaultyFileSystem full(FaultyFileSystem::Call::Write, ENOSPC);
    KeyValueStore::Shared().SetFileSystem(full);
    std::vector<std::string> notices;
    auto listening =
        Engine::PlayerNotice::Shown().Subscribe([&](const std::string& text) { notices.push_back(text); });
    EXPECT_EQ(DataManager<LocalData>::Data().player.bills, 0);
    EXPECT_EQ(Stored(), "garbage");
    // Looks at the file itself as well as at the store's answer, since either one could have
    // changed without the other.
    EXPECT_EQ(TempDataFolder::ReadFile(KeyValueStore::Shared().File()), R"({"Project.LocalData":"garbage"})");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0], ::testing::HasSubstr("Project.LocalData cannot be read"));

    // A later save is refused too, and the player is told why.
    EXPECT_FALSE(DataManager<LocalData>::Save());
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_THAT(notices[1], ::testing::HasSubstr("could not be saved"));
    EXPECT_THAT(notices[1], ::testing::HasSubstr(std::strerror(ENOSPC)));
    // The store is a shared object, so a working file system goes back in before the test ends.
    KeyValueStore::Shared().SetFileSystem(Engine::FileSystem::Posix());
    listening.Dispose();
}

TEST_F(DataManagerTest, SaveOutsideRealModeWritesNothingButNotifies) {
    // Switched off before the first Data(), because in real mode that call would already store the
    // defaults and the key would exist.
    DataManager<LocalData>::SetIsRealMode(false);
    int updates = 0;
    auto subscription = DataManager<LocalData>::DataUpdated().Subscribe([&] { ++updates; });
    DataManager<LocalData>::Data().player.bills = 5;
    EXPECT_TRUE(DataManager<LocalData>::Save());
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(KeyValueStore::Shared().Has("Project.LocalData"));
    DataManager<LocalData>::Clear();
    // The 5 existed in memory alone, so clearing loses it although Save() returned true.
    EXPECT_EQ(DataManager<LocalData>::Data().player.bills, 0);
    subscription->Dispose();
}

TEST_F(DataManagerTest, ClearingAndSavingResetsProgressWithoutABackup) {
    DataManager<LocalData>::Data().player.bestExerciseLevel = 6;
    DataManager<LocalData>::Save();
    DataManager<LocalData>::Clear();
    // No record is in memory at this point, so this save replaces the stored level 6 with a text
    // that carries no record.
    DataManager<LocalData>::Save();
    EXPECT_EQ(EncryptUtils::Decrypt(Stored()), "");
    DataManager<LocalData>::Clear();
    EXPECT_EQ(DataManager<LocalData>::Data().player.bestExerciseLevel, 0);
    // Such a text counts as a fresh start and not as an unreadable record, so no copy is set aside
    // and the defaults are stored.
    EXPECT_FALSE(KeyValueStore::Shared().Has("Project.LocalData.Unreadable.1"));
    EXPECT_EQ(Stored(), FreshCipher());
}

TEST_F(DataManagerTest, DeleteRemovesTheKeyAndForgetsTheRecord) {
    DataManager<LocalData>::Data().player.bills = 2;
    DataManager<LocalData>::Save();
    EXPECT_TRUE(DataManager<LocalData>::Delete());
    // Has to be checked before Data() is called again, as that call stores fresh defaults under
    // the same key.
    EXPECT_FALSE(KeyValueStore::Shared().Has("Project.LocalData"));
    EXPECT_EQ(DataManager<LocalData>::Data().player.bills, 0);
}

TEST_F(DataManagerTest, RecordsOfEachTypeAreIndependent) {
    // The base fixture handles the progress and debug records but not this one, so the test turns
    // real mode on here and undoes it at the end.
    DataManager<PreferenceData>::StartRealMode();
    DataManager<PreferenceData>::Data().hapticVibration = false;
    DataManager<PreferenceData>::Save();
    DataManager<PreferenceData>::Clear();
    EXPECT_FALSE(DataManager<PreferenceData>::Data().hapticVibration);
    DataManager<PreferenceData>::Clear();
    DataManager<PreferenceData>::SetIsRealMode(false);
}

TEST_F(DataManagerTest, BrokenCipherSettingsStopTheGameAndKeepTheRecords) {
    DataManager<LocalData>::Data().player.bills = 4;
    ASSERT_TRUE(DataManager<LocalData>::Save());
    // Snapshot of the whole file, taken while the cipher still works, to prove later that the
    // failed launches wrote nothing.
    const std::string before = TempDataFolder::ReadFile(KeyValueStore::Shared().File());
    DataManager<LocalData>::Clear();

    const std::filesystem::path shipped = Engine::Resources::Root();
    TempDataFolder::WriteFile(folder.path / "assets" / "Settings" / "Cipher.json",
                              R"({"AesKey":"short","AesIV":"Mu3Ze7Pw1Ck5Vn9S"})");
    Engine::Resources::SetRoot(folder.path / "assets");
    // The second pass shows that the first failure left no half-loaded record behind that Data()
    // could return.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_THROW(DataManager<LocalData>::Data(), Engine::Error);
    }
    Engine::Resources::SetRoot(shipped);
    EXPECT_EQ(TempDataFolder::ReadFile(KeyValueStore::Shared().File()), before);
    // A cipher that cannot be built is an error of its own: the record is not blamed, so it is
    // neither set aside nor replaced, and it reads back as 4 once the settings are good.
    EXPECT_FALSE(KeyValueStore::Shared().Has("Project.LocalData.Unreadable.1"));
    EXPECT_EQ(DataManager<LocalData>::Data().player.bills, 4);
}
