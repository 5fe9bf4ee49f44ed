#pragma once

#include "engine/ui/UIEvent.h"

namespace Orvane::Core {

// The battle's "pulse the highlighted things" signal: the battle view publishes on it and the
// pulsing helpers follow it.
class BattleScaleSignal {
public:
    static Engine::UIEvent<bool>& OnScaleObject() {
        static Engine::UIEvent<bool> signal;
        return signal;
    }
};

}  // namespace Orvane::Core
