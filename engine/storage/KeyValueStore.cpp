#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace Engine {
namespace {

std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::string TimeSuffix() {
    return Clock::FormatLocal(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file(std::move(file)) {
    Load();
}

KeyValueStore& KeyValueStore::Shared() {
    static std::unique_ptr<KeyValueStore> shared;
    const std::filesystem::path wanted = DataFolder::Path() / "Store.json";
    if (!shared || shared->File() != wanted) {
        shared = std::make_unique<KeyValueStore>(wanted);
    }
    return *shared;
}

std::filesystem::path KeyValueStore::TemporaryFile() const {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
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
    if (!Has(key)) {
        return true;
    }
    auto next = values;
    next.erase(key);
    return Commit(next);
}

void KeyValueStore::Load() {
    std::error_code error;
    if (std::filesystem::exists(TemporaryFile(), error)) {
        // An unfinished save: the store file still holds the previous complete state.
        Log::Warning("Ignoring an unfinished save: " + TemporaryFile().string());
        std::filesystem::remove(TemporaryFile(), error);
    }
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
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
        values.clear();
        KeepAside(fault.what());
    }
}

void KeyValueStore::KeepAside(const std::string& reason) {
    std::filesystem::path aside = file;
    aside += ".corrupt-" + TimeSuffix();
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error); ++n) {
        aside = file;
        aside += ".corrupt-" + TimeSuffix() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        readOnly = true;
        Log::Error("Store file " + file.string() + " " + reason + " and could not be moved aside (" +
                   error.message() + "); it is left untouched and nothing will be saved");
        return;
    }
    Log::Error("Store file " + file.string() + " " + reason + "; kept as " + aside.string() +
               ", starting empty");
}

bool KeyValueStore::Commit(const std::map<std::string, std::string>& next) {
    if (readOnly) {
        Log::Error("Not saving over the unreadable store file " + file.string());
        return false;
    }
    if (!WriteFile(nlohmann::json(next).dump())) {
        return false;
    }
    values = next;
    return true;
}

bool KeyValueStore::WriteFile(const std::string& text) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto temporary = TemporaryFile();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(SystemError("Cannot save, failed to create", temporary));
        return false;
    }
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    int fault = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        fault = errno;
    }
    if (!written) {
        errno = fault;
        Log::Error(SystemError("Cannot save, failed to write", temporary));
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (beforeReplace) {
        beforeReplace();
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error(SystemError("Cannot save, failed to replace", file));
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (!SyncFolder(folder)) {
        // The new file is in place; only its durability across a power loss is in doubt.
        Log::Warning(SystemError("Saved, but could not flush the folder", folder));
    }
    return true;
}

}  // namespace Engine
