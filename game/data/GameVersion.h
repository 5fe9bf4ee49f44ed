#pragma once

namespace Project {

// The game's name as shown to players and in logs.
inline constexpr const char* kGameTitle = "Zenkel TD";

const char* GameVersion();

}  // namespace Project
