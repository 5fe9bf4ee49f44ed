#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace Engine {

// Moves a point to an end point in `jumps` hops of height `power` above the straight line.
class JumpTween : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    JumpTween(Getter getter, Setter setter, glm::vec3 end, float power, int jumps);

protected:
    void Startup() override { from = get(); }
    void Apply(float t) override;

private:
    Getter get;
    Setter set;
    glm::vec3 from{0.0f};
    glm::vec3 to;
    float power;
    int jumps;
};

}  // namespace Engine
