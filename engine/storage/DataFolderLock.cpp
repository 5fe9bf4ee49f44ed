/*
 * Holds at most one folder lock per process, as an open descriptor and the folder it belongs to.
 * Acquire returns early for the folder already held; otherwise it opens the lock file and tries
 * the lock without waiting. The lock lives as long as the descriptor stays open.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Held {
    std::filesystem::path folder;
    int fd = -1;
};

Held& Current() {
    static Held held;
    return held;
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Held& held = Current();
    if (held.fd >= 0 && held.folder == folder) {
        return Result::Held;
    }
    // The old lock goes first, so a failure below leaves this process holding none.
    Release();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto file = folder / "Zenkel.lock";
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
    // lock on.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot lock the data folder, " + file.string() + ": " + std::strerror(errno));
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno.
        const int fault = errno;
        ::close(fd);
        if (fault == EWOULDBLOCK) {
            return Result::HeldByAnotherProcess;
        }
        Log::Error("Cannot lock the data folder, " + file.string() + ": " + std::strerror(fault));
        return Result::Failed;
    }
    held = {folder, fd};
    return Result::Held;
}

void DataFolderLock::Release() {
    Held& held = Current();
    if (held.fd >= 0) {
        ::close(held.fd);
    }
    held = {};
}

}  // namespace Engine
