#pragma once

namespace Project {

// Makes the board's view components known to templates.
class TerrainViews {
public:
    static void Register();
};

}  // namespace Project
