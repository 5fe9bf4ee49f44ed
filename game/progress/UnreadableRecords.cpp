/*
 * Copies a value that failed to load to a spare key, then tells the log and the player what
 * happened. The entry under the original key is not touched here; the result tells the caller
 * whether it may be overwritten.
 */
#include "game/progress/UnreadableRecords.h"

#include "engine/core/Log.h"
#include "engine/reactive/PlayerNotice.h"
#include "engine/storage/KeyValueStore.h"

namespace Project {

bool UnreadableRecords::KeepAside(const std::string& key, const std::string& value,
                                  const std::string& fault) {
    Engine::Log::Error("Cannot read saved " + key + ": " + fault);
    auto& store = Engine::KeyValueStore::Shared();
    std::string backup;
    // The empty name forces a first pass, and each taken name moves on to the next number, so
    // earlier copies are kept: with 1 and 2 present, the value goes to 3.
    for (int n = 1; backup.empty() || store.Has(backup); ++n) {
        backup = key + ".Unreadable." + std::to_string(n);
    }
    if (!store.Set(backup, value)) {
        Engine::Log::Error("Could not keep the unreadable " + key +
                           "; it stays in place and is not saved over");
        Engine::PlayerNotice::Show("Saved " + key + " cannot be read (" + fault +
                                   "); it is left as it is and this session will not save it.");
        return false;
    }
    Engine::Log::Error("Kept the unreadable " + key + " as " + backup + "; starting from defaults");
    Engine::PlayerNotice::Show("Saved " + key + " cannot be read (" + fault + "); it is kept as " + backup +
                               " and the game starts it afresh.");
    return true;
}

}  // namespace Project
