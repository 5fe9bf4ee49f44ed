#pragma once

#include <string>

namespace Project {

// Keeps stored values that could not be read, so the player's progress can be recovered by hand.
class UnreadableRecords {
public:
    // Logs the fault and copies the value to the first free key "<key>.Unreadable.<n>". False when
    // it could not be kept, in which case the caller must not overwrite it.
    static bool KeepAside(const std::string& key, const std::string& value, const std::string& fault);
};

}  // namespace Project
