/*
 * Keeps string pairs in memory and in one JSON file, which is rewritten whole on each change. Set
 * and Delete edit a copy of the map, and Commit makes it current only after WriteFile succeeds, so
 * a failed save changes nothing in memory. WriteFile fills a temporary file, syncs it and renames
 * it over the store, so an interrupted save leaves the previous file whole. When saving is off,
 * readOnly holds the reason.
 */
#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/reactive/PlayerNotice.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"

namespace Engine {
namespace {

// Reads errno, so it must run before another call can change it.
std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(FileSystem& system, int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text: if 60 of 100 bytes go out, `done` becomes 60 and
        // the next turn asks for the remaining 40.
        const ssize_t written = system.Write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            // A write that makes no progress would loop for ever.
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// A rename changes the folder's entry, which syncing the file itself does not cover, so the folder
// is synced as well.
bool SyncFolder(FileSystem& system, const std::filesystem::path& folder) {
    const int fd = system.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool synced = system.Sync(fd) == 0;
    system.Close(fd);
    return synced;
}

std::string TimeSuffix() {
    return Clock::FormatLocal(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, Access access) : file(std::move(file)) {
    if (access == Access::ReadOnly) {
        // Set before Load, which must already know that it may not delete or move files.
        readOnly = "it is open read-only";
    }
    Load();
}

KeyValueStore& KeyValueStore::Shared() {
    static std::unique_ptr<KeyValueStore> shared;
    const std::filesystem::path& folder = DataFolder::Path();
    const std::filesystem::path wanted = folder / "Store.json";
    // Compared on each call, so after DataFolder::SetPath the next call opens the new folder's
    // store. The old store is destroyed then, so no reference to it may be kept across that.
    if (!shared || shared->File() != wanted) {
        shared.reset();
        // Only a lock held by another process makes the store read-only; if locking fails for
        // another reason, it still opens for writing.
        const bool busy = DataFolderLock::Acquire(folder) == DataFolderLock::Result::HeldByAnotherProcess;
        shared = std::make_unique<KeyValueStore>(wanted, busy ? Access::ReadOnly : Access::ReadWrite);
        if (busy) {
            shared->readOnly = "another copy of the game is running on " + folder.string();
            PlayerNotice::Show(
                "The game is already running. This copy saves nothing; close it and play "
                "in the other one.");
        }
    }
    return *shared;
}

std::string KeyValueStore::Get(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

bool KeyValueStore::Has(const std::string& key) const {
    return values.count(key) != 0;
}

bool KeyValueStore::Set(const std::string& key, const std::string& value) {
    auto next = values;
    next[key] = value;
    return Commit(next);
}

bool KeyValueStore::Delete(const std::string& key) {
    // A missing key counts as deleted, without a write, and so succeeds even on a read-only store.
    if (!Has(key)) {
        return true;
    }
    auto next = values;
    next.erase(key);
    return Commit(next);
}

void KeyValueStore::Load() {
    // A temporary file may belong to a save that another process has under way, so a read-only
    // store leaves it alone.
    if (!IsReadOnly()) {
        RemoveUnfinishedSaves();
    }
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file passes this check, but parsing it throws, so it is set aside like other broken
    // content.
    if (!in) {
        KeepAside("cannot be read");
        return;
    }
    try {
        const auto json = nlohmann::json::parse(text.str());
        if (!json.is_object()) {
            KeepAside("is not a JSON object");
            return;
        }
        for (const auto& [key, value] : json.items()) {
            values[key] = value.get<std::string>();
        }
    } catch (const nlohmann::json::exception& fault) {
        // Drops the pairs read before the fault: with {"a":"1","b":2}, "a" is already stored when
        // the number under "b" throws, and the next save would write that partial set as the
        // whole.
        values.clear();
        KeepAside(fault.what());
    }
}

void KeyValueStore::RemoveUnfinishedSaves() {
    // Unfinished saves: the store file still holds the previous complete state.
    const std::string prefix = file.filename().string() + ".tmp";
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Matches the names NextTemporaryFile builds, such as Store.json.tmp-812-3, whichever
        // process made them.
        if (entry.path().filename().string().starts_with(prefix)) {
            Log::Warning("Ignoring an unfinished save: " + entry.path().string());
            std::filesystem::remove(entry.path(), error);
        }
    }
}

void KeyValueStore::KeepAside(const std::string& reason) {
    if (IsReadOnly()) {
        Log::Error("Store file " + file.string() + " " + reason + "; left untouched, as " + readOnly);
        return;
    }
    std::filesystem::path aside = file;
    aside += ".corrupt-" + TimeSuffix();
    std::error_code error;
    // Two failures within one second give the same name, and a rename would replace the earlier
    // copy, so -1, -2 and so on are tried until a name is free.
    for (int n = 1; std::filesystem::exists(aside, error); ++n) {
        aside = file;
        aside += ".corrupt-" + TimeSuffix() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        // The bad file is still in place and the next save would replace it, so saving is turned
        // off.
        readOnly = "the unreadable store file could not be moved aside";
        Log::Error("Store file " + file.string() + " " + reason + " and could not be moved aside (" +
                   error.message() + "); it is left untouched and nothing will be saved");
        PlayerNotice::Show("The saved game in " + file.string() +
                           " cannot be read and could not be set aside; nothing will be saved until it is "
                           "moved away.");
        return;
    }
    Log::Error("Store file " + file.string() + " " + reason + "; kept as " + aside.string() +
               ", starting empty");
    PlayerNotice::Show("The saved game could not be read and starts afresh; the old file is kept as " +
                       aside.string() + ".");
}

bool KeyValueStore::Commit(const std::map<std::string, std::string>& next) {
    if (IsReadOnly()) {
        return Fail("Not saving to " + file.string() + ": " + readOnly);
    }
    if (!WriteFile(nlohmann::json(next).dump())) {
        return false;
    }
    values = next;
    lastError.clear();
    return true;
}

bool KeyValueStore::Fail(const std::string& message) {
    lastError = message;
    Log::Error(message);
    return false;
}

std::filesystem::path KeyValueStore::NextTemporaryFile() {
    std::filesystem::path temporary = file;
    // Unique across processes by the id, and across the stores of this process by the count.
    static std::atomic<unsigned long> saves{0};
    // The name extends `file`, which puts the temporary in the same folder, as a rename cannot
    // cross file systems.
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++saves);
    return temporary;
}

bool KeyValueStore::WriteFile(const std::string& text) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    // The error is not checked here; if the folder is missing, creating the temporary file fails
    // below and reports it.
    std::filesystem::create_directories(folder, error);
    FileSystem& system = *fileSystem;
    const auto temporary = NextTemporaryFile();
    const int fd = system.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail(SystemError("Cannot save, failed to create", temporary));
    }
    // Synced before the rename; otherwise a power loss could leave the store's name on a file
    // whose data never reached the disk.
    bool written = WriteAll(system, fd, text) && system.Sync(fd) == 0;
    int fault = written ? 0 : errno;
    // Close can report a late write error, so it fails the save too, but it does not replace an
    // earlier fault.
    if (system.Close(fd) != 0 && written) {
        written = false;
        fault = errno;
    }
    if (!written) {
        errno = fault;
        // Built before Remove, which may change errno.
        const std::string message = SystemError("Cannot save, failed to write", temporary);
        system.Remove(temporary.c_str());
        return Fail(message);
    }
    // At this point the new data is complete in the temporary file while the store still holds the
    // old.
    if (beforeReplace) {
        beforeReplace();
    }
    if (system.Rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string message = SystemError("Cannot save, failed to replace", file);
        system.Remove(temporary.c_str());
        return Fail(message);
    }
    if (!SyncFolder(system, folder)) {
        // The new file is in place; only its durability across a power loss is in doubt.
        Log::Warning(SystemError("Saved, but could not flush the folder", folder));
    }
    // True even when the folder sync failed: the file already holds the new pairs, so Commit must
    // take them into memory too.
    return true;
}

}  // namespace Engine
