#pragma once

namespace Project {

// Registers the component types of the world map scenery.
class WorldMapComponents {
public:
    static void Register();
};

}  // namespace Project
