#pragma once

#include <functional>
#include <string>

#include "game/towers/HittableViewBase.h"

namespace Project {

// A melee sweep: a flat fan in front of its unit that hits every live enemy inside it once, up to its
// limit, until its time is up. The beam of the hyper cannon is the same with a thin sliver.
class HitterView : public HittableViewBase {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Tower/HitterView";

    static void Register();
    static void Bind(HitterView& view, Engine::FieldReader& fields);
    // Null when the template holds no hitter.
    static HitterView* Create(Engine::GameObject* parent);

    // A fan of `range` degrees and reach `radius`, alive `duration` game seconds.
    void Draw(float range, float radius, float duration, int maxHits, const std::string& sound);
    // A beam: a `range` / 20 degree sliver; `callback` runs when its time is up.
    void DrawHyper(float range, float radius, float duration, int maxHits, std::function<void()> callback,
                   const std::string& sound);
    float Reach() const { return reach; }
    float HalfAngle() const { return halfAngle; }

    void FixedUpdate() override;
    void OnReuse() override;

protected:
    void OnHit(EnemyView& enemy, Engine::Collider& collider) override;

private:
    void Shape(float degrees, float radius, bool beam = false);
    // The fan as it stands this step, worked out once for every enemy it is tested against.
    struct Fan {
        glm::vec3 origin;
        glm::vec2 ahead;
        float cosine;
    };
    Fan CurrentFan() const;
    bool Inside(const Fan& fan, glm::vec3 point) const;

    float lifetime = 0.0f;
    float duration = 0.0f;
    float reach = 0.0f;
    float halfAngle = 30.0f;
    std::string soundKey;
    std::function<void()> callback;
};

}  // namespace Project
