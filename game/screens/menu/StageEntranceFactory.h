#pragma once

#include <memory>

#include "game/framework/IModel.h"
#include "game/stages/GameContext.h"

namespace Project {

class StageEntranceFactory {
public:
    // Commits the screen under it, so closing the entrance or leaving its battle goes back there.
    static std::shared_ptr<Orvane::Core::IModel> Instantiate(std::shared_ptr<GameContext> context);
};

}  // namespace Project
