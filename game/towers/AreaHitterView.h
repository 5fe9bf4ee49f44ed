#pragma once

#include <string>

#include "game/towers/HittableViewBase.h"

namespace Project {

// A spray or blast: for six fixed steps it hits every live enemy within its radius once, up to its
// limit, and shows its fragment effect.
class AreaHitterView : public HittableViewBase {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Ammo/AreaHitterView";
    static constexpr int durationSteps = 5;

    static void Register();
    static void Bind(AreaHitterView& view, Engine::FieldReader& fields);
    static AreaHitterView* Create(Engine::GameObject* parent);

    // The given radius is the reach of the hits, so a unit's radius and blast radius size its sprays.
    void SetData(const std::string& kind, glm::vec3 position, float radius, int maxHits);

    void FixedUpdate() override;
    void OnReuse() override;

private:
    int lifetime = 0;
};

}  // namespace Project
