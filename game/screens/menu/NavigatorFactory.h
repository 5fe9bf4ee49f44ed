#pragma once

#include "game/framework/AbstractView.h"
#include "game/screens/menu/INavigator.h"

namespace Project {

class NavigatorFactory {
public:
    // The navigator lives under the parent view; the reference is valid as long as the parent.
    static INavigator& Instantiate(Orvane::Core::AbstractView& parentView);
};

}  // namespace Project
