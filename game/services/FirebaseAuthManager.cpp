/*
 * Signs out by switching the local data to real mode, then clearing it and saving.
 */
#include "game/services/FirebaseAuthManager.h"

#include "game/progress/DataManager.h"
#include "game/progress/LocalData.h"

namespace Project {

void FirebaseAuthManager::SignOut() {
    DataManager<LocalData>::StartRealMode();
    DataManager<LocalData>::Clear();
    DataManager<LocalData>::Save();
}

}  // namespace Project
