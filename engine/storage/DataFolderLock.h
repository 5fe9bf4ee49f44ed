#pragma once

#include <filesystem>

namespace Engine {

// Keeps two running copies of the game from writing the same data folder: an advisory lock (flock)
// on "<folder>/Zenkel.lock", held by this process until it ends or locks another folder.
class DataFolderLock {
public:
    enum class Result { Held, HeldByAnotherProcess, Failed };

    // Held when this process holds the lock (already, or now). Failed, with the reason in the log,
    // when the folder cannot be locked at all, e.g. it cannot be created.
    static Result Acquire(const std::filesystem::path& folder);
    static void Release();
};

}  // namespace Engine
