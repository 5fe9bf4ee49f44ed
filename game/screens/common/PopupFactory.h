#pragma once

#include <memory>

#include "game/framework/IModel.h"
#include "game/screens/common/PopupContext.h"

namespace Project {

// Builds a popup from its context. Every button (and the close button) runs its own action and
// then closes the popup; the dispose callback runs once, however it closes.
class PopupFactory {
public:
    static std::shared_ptr<Orvane::Core::IModel> Instantiate(const PopupContext& context, bool isBig);
};

}  // namespace Project
