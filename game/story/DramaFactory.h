#pragma once

#include <memory>

#include "game/data/DramaKind.h"
#include "game/framework/IModel.h"

namespace Project {

class DramaFactory {
public:
    // The scene lives in the scene graph; the handle does not own it.
    static std::shared_ptr<Orvane::Core::IModel> Instantiate(DramaKind kind, int index);
};

}  // namespace Project
