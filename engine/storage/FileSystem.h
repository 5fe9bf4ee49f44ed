#pragma once

#include <sys/types.h>

namespace Engine {

// The few POSIX calls a save makes, behind one seam so tests can make any of them fail the way a
// full or failing disk does (ENOSPC, EIO, short writes). Each call returns what POSIX returns and
// sets errno the same way; this base class makes the real calls.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Remove(const char* path);

    // The real file system, shared.
    static FileSystem& Posix();
};

}  // namespace Engine
