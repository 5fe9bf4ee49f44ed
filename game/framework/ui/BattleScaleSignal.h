#pragma once

#include "engine/reactive/Subject.h"

namespace Orvane::Core {

// The battle's "pulse the highlighted things" signal: the battle view publishes on it and the
// pulsing helpers follow it.
class BattleScaleSignal {
public:
    static Engine::Subject<bool>& OnScaleObject() {
        static Engine::Subject<bool> signal;
        return signal;
    }
};

}  // namespace Orvane::Core
