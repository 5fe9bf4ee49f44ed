/*
 * Keeps one bit mask per layer in shared static state and edits it in mirrored pairs, so the
 * answer is the same whichever layer is asked first.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {
bool ValidLayer(int layer) {
    return layer >= 0 && layer < Layers::Count;
}
}  // namespace

void LayerCollisionMatrix::IgnoreLayerCollision(int first, int second, bool ignore) {
    if (!ValidLayer(first) || !ValidLayer(second)) {
        Log::Error("IgnoreLayerCollision: no layer " + std::to_string(ValidLayer(first) ? second : first));
        return;
    }
    if (ignore) {
        masks[first] &= ~LayerMask::Bit(second);
        masks[second] &= ~LayerMask::Bit(first);
    } else {
        masks[first] |= LayerMask::Bit(second);
        masks[second] |= LayerMask::Bit(first);
    }
    // Counts calls, even those that leave the masks as they were.
    ++changeCount;
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int first, int second) {
    return (CollisionMask(first) & LayerMask::Bit(second)) == 0;
}

uint32_t LayerCollisionMatrix::CollisionMask(int layer) {
    // An unknown layer touches nothing, so GetIgnoreLayerCollision reports it as ignored.
    return ValidLayer(layer) ? masks[layer] : 0u;
}

void LayerCollisionMatrix::ResetToDefaults() {
    masks.fill(LayerMask::Everything);
    ++changeCount;
}

}  // namespace Engine
