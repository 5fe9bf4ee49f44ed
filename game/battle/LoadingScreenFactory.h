#pragma once

#include <string>

#include "game/battle/LoadingScreenView.h"

namespace Project {

// Creates the loading screen on top of everything; the caller disposes it.
class LoadingScreenFactory {
public:
    static LoadingScreenView& Instantiate(const std::string& message);
};

}  // namespace Project
