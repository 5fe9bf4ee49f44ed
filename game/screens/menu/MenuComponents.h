#pragma once

namespace Project {

// Registers the component types of the menu screens.
class MenuComponents {
public:
    static void Register();
};

}  // namespace Project
