#pragma once

#include <filesystem>

namespace Engine {

// The folder where the player's own files live (saves, local settings, analytics log).
class DataFolder {
public:
    // The platform's user data folder unless SetPath chose another one.
    static const std::filesystem::path& Path();
    // Tests and tools point the game at a folder of their own.
    static void SetPath(std::filesystem::path folder);
};

}  // namespace Engine
