#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/storage/FileSystem.h"

namespace Engine {

// Text values by key in one file. Every change rewrites the file atomically (a temporary file of its
// own in the same folder, fsync, rename, fsync of the folder), so a crash at any point keeps the last
// good file and two writers never share a temporary file.
class KeyValueStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Reads the file if it exists. A file that cannot be read is logged and kept aside under a
    // ".corrupt-<time>" name; the store then starts empty. Temporary files left by a crash are
    // removed. A read-only store touches no file and refuses every change.
    explicit KeyValueStore(std::filesystem::path file, Access access = Access::ReadWrite);

    // The game's store, "Store.json" in the data folder; reopened when the data folder changes. It
    // locks the data folder; when another running copy of the game holds it, the store is read-only
    // and the player is told.
    static KeyValueStore& Shared();

    std::string Get(const std::string& key, const std::string& defaultValue = "") const;
    bool Has(const std::string& key) const;
    // False when the file could not be written, with the reason in the log and in LastError; the
    // store and its file then keep their previous contents.
    bool Set(const std::string& key, const std::string& value);
    bool Delete(const std::string& key);

    const std::filesystem::path& File() const { return file; }
    bool IsReadOnly() const { return !readOnly.empty(); }
    // Why the last change failed; empty after a change that succeeded.
    const std::string& LastError() const { return lastError; }

    // Every save goes through this file system (the real one by default); tests pass a failing one.
    void SetFileSystem(FileSystem& system) { fileSystem = &system; }
    // Runs after the temporary file is durable and before it replaces the store file; lets tests
    // stop a save at its most fragile point.
    void SetBeforeReplaceHook(std::function<void()> hook) { beforeReplace = std::move(hook); }

private:
    void Load();
    void RemoveUnfinishedSaves();
    void KeepAside(const std::string& reason);
    bool Commit(const std::map<std::string, std::string>& next);
    bool WriteFile(const std::string& text);
    bool Fail(const std::string& message);
    std::filesystem::path NextTemporaryFile();

    std::filesystem::path file;
    std::map<std::string, std::string> values;
    // Why nothing may be written, e.g. an unreadable file that could not be moved aside; empty when
    // the store is writable.
    std::string readOnly;
    std::string lastError;
    FileSystem* fileSystem = &FileSystem::Posix();
    std::function<void()> beforeReplace;
};

}  // namespace Engine
