#pragma once

#include "game/data/StatusEffectData.h"

namespace Project {

// Implemented by enemies and units that a map status effect can strengthen or weaken.
class IMapDebuff {
public:
    virtual ~IMapDebuff() = default;

    virtual void Subscribe(const StatusEffectData& data) {
        if (data.Type == StatusEffectType::Debuff) {
            OnDebuff(data);
        } else {
            OnBuff(data);
        }
    }
    // Effects last for the life of the enemy or unit.
    virtual void Unsubscribe() {}
    virtual void OnBuff(const StatusEffectData& data) = 0;
    virtual void OnDebuff(const StatusEffectData& data) = 0;
};

}  // namespace Project
