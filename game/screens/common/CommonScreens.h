#pragma once

namespace Project {

// Registers the component types battle and menu screens share.
class CommonScreens {
public:
    static void Register();
};

}  // namespace Project
