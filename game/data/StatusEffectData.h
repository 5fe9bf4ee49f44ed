#pragma once

#include "game/data/StatusEffectType.h"

namespace Project {

// Base of the map status effects on units and on enemies.
class StatusEffectData {
public:
    virtual ~StatusEffectData() = default;

    StatusEffectType Type = StatusEffectType::Buff;
};

}  // namespace Project
