#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

// Text values by key in one file. Every change rewrites the file atomically (temporary file in the
// same folder, fsync, rename, fsync of the folder), so a crash at any point keeps the last good file.
class KeyValueStore {
public:
    // Reads the file if it exists. A file that cannot be read is logged and kept aside under a
    // ".corrupt-<time>" name; the store then starts empty. A temporary file left by a crash is ignored.
    explicit KeyValueStore(std::filesystem::path file);

    // The game's store, "Store.json" in the data folder; reopened when the data folder changes.
    static KeyValueStore& Shared();

    std::string Get(const std::string& key, const std::string& defaultValue = "") const;
    bool Has(const std::string& key) const;
    // False (with the reason in the log) when the file could not be written; the store and its file
    // then keep their previous contents.
    bool Set(const std::string& key, const std::string& value);
    bool Delete(const std::string& key);

    const std::filesystem::path& File() const { return file; }
    std::filesystem::path TemporaryFile() const;

    // Runs after the temporary file is durable and before it replaces the store file; lets tests
    // stop a save at its most fragile point.
    void SetBeforeReplaceHook(std::function<void()> hook) { beforeReplace = std::move(hook); }

private:
    void Load();
    void KeepAside(const std::string& reason);
    bool Commit(const std::map<std::string, std::string>& next);
    bool WriteFile(const std::string& text);

    std::filesystem::path file;
    std::map<std::string, std::string> values;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool readOnly = false;
    std::function<void()> beforeReplace;
};

}  // namespace Engine
