/*
 * Entry point for putting a veil screen over a parent screen.
 */
#pragma once

#include <memory>

#include "game/framework/IModel.h"

namespace Project {

class VeilScreenFactory {
public:
    static std::shared_ptr<Orvane::Core::IModel> Instantiate(Orvane::Core::IModel& parentScreen);
};

}  // namespace Project
