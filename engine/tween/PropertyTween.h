#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace Engine {

// Tweens a value read and written through a getter and a setter. The end value is worked out
// from the start value when the tween starts (a fixed end, or an offset from the start).
template <class V>
class PropertyTween : public TweenCore {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;
    using EndFrom = std::function<V(const V& start)>;

    PropertyTween(Getter getter, Setter setter, EndFrom endFrom)
        : get(std::move(getter)), set(std::move(setter)), end(std::move(endFrom)) {}

protected:
    void Startup() override {
        from = get();
        to = end(from);
    }
    void Apply(float t) override { set(TweenMath::Lerp(from, to, t)); }
    void NextLoop() override {
        V further = TweenMath::Extend(from, to);
        from = to;
        to = further;
    }

private:
    Getter get;
    Setter set;
    EndFrom end;
    V from{};
    V to{};
};

}  // namespace Engine
