#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/reactive/PlayerNotice.h"
#include "engine/storage/KeyValueStore.h"
#include "game/framework/SimpleSubject.h"
#include "game/progress/EncryptUtils.h"
#include "game/progress/UnreadableRecords.h"

namespace Project {

// One persisted record of type T, in memory and, in real mode, encrypted in the game's store.
template <class T>
class DataManager {
public:
    static void StartRealMode() { realMode = true; }
    static bool IsRealMode() { return realMode; }
    static void SetIsRealMode(bool value) { realMode = value; }

    static std::string GetSaveKey() { return std::string(T::TypeName); }

    // Loaded on first use. An unreadable stored value is logged and kept under a backup key
    // before the defaults are saved over it.
    static T& Data() {
        if (data) {
            return *data;
        }
        if (!realMode) {
            data = T{};
            return *data;
        }
        // A fault in the cipher settings is the build's, not the record's: it must not set the record aside.
        EncryptUtils::GetAesManaged();
        const std::string key = GetSaveKey();
        const std::string stored = Engine::KeyValueStore::Shared().Get(key);
        bool mayOverwrite = true;
        try {
            // An empty text is what a cleared record saves: no record, not a fault.
            const std::string text = stored.empty() ? std::string() : EncryptUtils::Decrypt(stored);
            if (!text.empty()) {
                data = T::FromJson(nlohmann::ordered_json::parse(text));
            }
        } catch (const std::exception& fault) {
            mayOverwrite = UnreadableRecords::KeepAside(key, stored, fault.what());
        }
        if (!data) {
            data = T{};
            if (mayOverwrite) {
                Save();
            }
        }
        return *data;
    }

    // Stores the record (the empty text when none is loaded) in real mode, then raises DataUpdated
    // in every mode. False when the store could not be written; the player is told why.
    static bool Save() {
        bool stored = true;
        if (realMode) {
            const std::string text = data ? data->ToJson().dump() : std::string();
            auto& store = Engine::KeyValueStore::Shared();
            stored = store.Set(GetSaveKey(), EncryptUtils::Encrypt(text));
            if (!stored) {
                Engine::PlayerNotice::Show("The game could not be saved (" + store.LastError() + ").");
            }
        }
        DataUpdated().OnNext();
        return stored;
    }

    // Forgets the record in memory; the next read loads the last save.
    static void Clear() { data.reset(); }

    static bool Delete() {
        const bool removed = !realMode || Engine::KeyValueStore::Shared().Delete(GetSaveKey());
        Clear();
        return removed;
    }

    static Orvane::Core::SimpleSubject& DataUpdated() {
        static Orvane::Core::SimpleSubject subject;
        return subject;
    }

private:
    static inline std::optional<T> data;
    static inline bool realMode = false;
};

}  // namespace Project
