#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

// Looks over a drawn screen the way a player would: every text fits its rectangle and is large
// enough to read, no picture is missing (the magenta placeholder), and every button a player can
// see lies inside the window. Elements hidden by a mask (scrolled or paged away) are left out.
// Call after at least one frame has been drawn, so texts are laid out at the window's size.
class ScreenCheck {
public:
    // Text sizes are in reference units (the 2400 x 1080 canvas).
    static constexpr int kMinimumFontSize = 28;

    // One line per problem, naming the element by its path from `root`; empty when all is well.
    static std::vector<std::string> Problems(const Engine::GameObject& root,
                                             int minimumFontSize = kMinimumFontSize);
};
