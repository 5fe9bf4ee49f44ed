#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/LayerMask.h"

namespace Engine {

// Which layers touch which, for contacts and triggers (queries use their own masks). All pairs touch
// by default; the change counter lets the physics world refresh its filters.
class LayerCollisionMatrix {
public:
    static void IgnoreLayerCollision(int first, int second, bool ignore = true);
    static bool GetIgnoreLayerCollision(int first, int second);
    // The layers that `layer` touches, as a bit mask.
    static uint32_t CollisionMask(int layer);
    static void ResetToDefaults();
    static uint32_t version() { return changeCount; }

private:
    static inline std::array<uint32_t, Layers::Count> masks = [] {
        std::array<uint32_t, Layers::Count> all{};
        all.fill(LayerMask::Everything);
        return all;
    }();
    static inline uint32_t changeCount = 0;
};

}  // namespace Engine
