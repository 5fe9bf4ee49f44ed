/*
 * Checks that signing out wipes saved progress, both in memory and in the key-value store, and
 * leaves the data manager in real mode.
 */
#include "game/services/FirebaseAuthManager.h"

#include "game/progress/DataManager.h"
#include "game/progress/LocalData.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/HeadlessTest.h"

using namespace Project;

class FirebaseAuthManagerTest : public HeadlessTest {
protected:
    void TearDown() override {
        DataManager<LocalData>::Clear();
        DataManager<LocalData>::SetIsRealMode(false);
        FirebaseAuthManager::ResetForTests();
        HeadlessTest::TearDown();
    }
    TempDataFolder folder;
};

TEST_F(FirebaseAuthManagerTest, SignOutErasesTheLocalProgress) {
    DataManager<LocalData>::StartRealMode();
    DataManager<LocalData>::Data().player.bestExerciseLevel = 7;
    DataManager<LocalData>::Save();
    // Real mode was needed to save the value 7. It is switched off again so that finding it on
    // afterwards proves SignOut did it.
    DataManager<LocalData>::SetIsRealMode(false);

    FirebaseAuthManager::Instance()->SignOut();

    EXPECT_TRUE(DataManager<LocalData>::IsRealMode());
    EXPECT_EQ(EncryptUtils::Decrypt(Engine::KeyValueStore::Shared().Get("Project.LocalData")), "");
    EXPECT_EQ(DataManager<LocalData>::Data().player.bestExerciseLevel, 0);
}
