#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

// Shakes a value around where it was when the shake started, and ends back there.
// V is glm::vec3 (position, scale) or glm::quat (rotation, shaken in Euler degrees).
template <class V>
class ShakeTween : public TweenCore {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    // `vibrato` is the number of swings per second; `randomness` (degrees, 0 to 180) how far
    // each swing may turn away from straight back; `fadeOut` shrinks the swings to nothing.
    ShakeTween(Getter getter, Setter setter, float strength, int vibrato, float randomness, bool fadeOut);

protected:
    void Startup() override;
    void Apply(float t) override;

private:
    Getter get;
    Setter set;
    float strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    V origin{};
    std::vector<glm::vec3> points;  // offsets, from zero back to zero
};

}  // namespace Engine
