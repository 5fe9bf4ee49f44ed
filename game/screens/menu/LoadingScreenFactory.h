#pragma once

#include <memory>
#include <string>

#include "game/framework/IModel.h"

namespace Project {

// The caller disposes the loading screen it asked for.
class LoadingScreenFactory {
public:
    static std::shared_ptr<Orvane::Core::IModel> Instantiate(const std::string& message);
};

}  // namespace Project
