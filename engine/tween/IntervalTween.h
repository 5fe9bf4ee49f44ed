#pragma once

#include "engine/tween/TweenCore.h"

namespace Engine {

// A tween that only takes time: delayed calls are one of these with an OnComplete.
class IntervalTween : public TweenCore {
protected:
    void Apply(float) override {}
};

}  // namespace Engine
