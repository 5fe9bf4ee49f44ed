#pragma once

namespace Project {

// Connects the screens that reach the rest of the menus through seams (the footer's targets, the
// dictionaries' popups, navigator, footer, world map and battle start) to the real menus.
class MenuRoutes {
public:
    static void Install();
};

}  // namespace Project
