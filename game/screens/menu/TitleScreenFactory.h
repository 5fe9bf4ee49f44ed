/*
 * Declares the single entry point that opens the title screen.
 */
#pragma once

#include <memory>

#include "game/framework/IModel.h"

namespace Project {

class TitleScreenFactory {
public:
    static std::shared_ptr<Orvane::Core::IModel> Instantiate();
};

}  // namespace Project
