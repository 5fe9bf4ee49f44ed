/*
 * Declares the single entry point that opens the stage list screen.
 */
#pragma once

#include <memory>

#include "game/framework/IModel.h"

namespace Project {

class StageListScreenFactory {
public:
    static std::shared_ptr<Orvane::Core::IModel> Instantiate(bool backdoor);
};

}  // namespace Project
