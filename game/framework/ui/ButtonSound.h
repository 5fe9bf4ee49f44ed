#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvane::Core {

// Gives a button its click sound. The button calls OnClick for every click.
class ButtonSound : public Engine::Component {
public:
    std::string soundKey;

    void OnClick();
};

}  // namespace Orvane::Core
