#pragma once

#include <memory>

#include "game/framework/IModel.h"

namespace Project {

class ExerciseEntranceFactory {
public:
    // Registers the entrance in the back history (tier 1) and shows it.
    static std::shared_ptr<Orvane::Core::IModel> Instantiate();
};

}  // namespace Project
