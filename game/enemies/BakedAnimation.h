#pragma once

#include <string>

#include "game/enemies/BakedAnimationInfo.h"

namespace Project {

// One playable state of a CustomAnimationBakedAnimator, requested by its TriggerKey.
struct BakedAnimation {
    std::string TriggerKey;
    BakedAnimationInfo AnimationInfo;
    float Speed = 1;
    bool SpeedMultiplierParameter = false;
    std::string SpeedMultiplierParameterName;  // the float parameter multiplying Speed
    bool IsForceChange = false;                // may interrupt a running one-shot
    std::string TransitionBackKey;             // state entered when the one-shot ends; empty stays
};

}  // namespace Project
