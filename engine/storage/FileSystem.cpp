/*
 * Passes each call straight to the system without retries or checks, so callers deal with short
 * writes, EINTR and errno themselves. Posix hands out one shared instance, created on first use.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Engine {

int FileSystem::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileSystem::Write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileSystem::Sync(int fd) {
    return ::fsync(fd);
}

int FileSystem::Close(int fd) {
    return ::close(fd);
}

int FileSystem::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileSystem::Remove(const char* path) {
    return ::unlink(path);
}

FileSystem& FileSystem::Posix() {
    static FileSystem posix;
    return posix;
}

}  // namespace Engine
