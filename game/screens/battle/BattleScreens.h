#pragma once

namespace Project {

// Registers the battle screens' components, makes every battle build its screens, and adds the
// commands only the screens can serve ("next", "supply N").
void RegisterBattleScreens();

}  // namespace Project
