#pragma once

#include <memory>

#include "game/framework/IModel.h"

namespace Project {

class WorldMapScreenFactory {
public:
    // The game passes false, false, 1; going back re-creates it with the same backdoor.
    static std::shared_ptr<Orvane::Core::IModel> Instantiate(bool backdoor, bool isUnlockAllStage,
                                                             int unlockStage);
};

}  // namespace Project
