#pragma once

#include <cerrno>
#include <optional>

#include "engine/storage/FileSystem.h"

// The real file system with one kind of call failing the way a full or broken disk fails.
class FaultyFileSystem : public Engine::FileSystem {
public:
    enum class Call { Open, Write, Sync, Close, Rename };

    FaultyFileSystem() = default;
    // `call` fails with `error` from its (passes + 1)-th use on.
    FaultyFileSystem(Call call, int error, int passes = 0) : failing(call), error(error), passes(passes) {}

    // Every write takes at most this many bytes, as a nearly full disk or a signal may allow.
    size_t shortWrites = 0;
    int removed = 0;

    int Open(const char* path, int flags, mode_t mode) override {
        return Fails(Call::Open) ? -1 : FileSystem::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (Fails(Call::Write)) {
            return -1;
        }
        return FileSystem::Write(fd, data, shortWrites > 0 && size > shortWrites ? shortWrites : size);
    }
    int Sync(int fd) override { return Fails(Call::Sync) ? -1 : FileSystem::Sync(fd); }
    int Close(int fd) override {
        // The descriptor is released either way, as close(2) does.
        const int result = FileSystem::Close(fd);
        return Fails(Call::Close) ? -1 : result;
    }
    int Rename(const char* from, const char* to) override {
        return Fails(Call::Rename) ? -1 : FileSystem::Rename(from, to);
    }
    int Remove(const char* path) override {
        ++removed;
        return FileSystem::Remove(path);
    }

private:
    bool Fails(Call call) {
        if (failing != call || passes-- > 0) {
            return false;
        }
        errno = error;
        return true;
    }

    std::optional<Call> failing;
    int error = 0;
    int passes = 0;
};
