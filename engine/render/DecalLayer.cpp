/*
 * Stores splats in a ring of fixed size and counts every change to it. Add fills free slots first
 * and then overwrites the oldest, At turns an age into a slot, and the renderer compares the
 * change count to know when its vertices are stale. Any new method that alters the splats must
 * raise that count too.
 */
#include "engine/render/DecalLayer.h"

#include <algorithm>

#include "engine/render/ComponentList.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
ComponentList<DecalLayer>& Enabled() {
    static ComponentList<DecalLayer> list;
    return list;
}
}  // namespace

// At least one slot, since the ring arithmetic takes remainders by the capacity.
DecalLayer::DecalLayer(int capacity) : ring(static_cast<size_t>(std::max(capacity, 1))) {}

void DecalLayer::Add(const glm::vec3& worldPoint, const Color& color, float size, float angle, int shape) {
    Splat splat;
    splat.position = {worldPoint.x, worldPoint.z};
    splat.size = size;
    splat.angle = angle;
    splat.color = color;
    // The second remainder brings negatives into range: -1 becomes 3, and 5 becomes 1.
    splat.shape = ((shape % kShapes) + kShapes) % kShapes;
    const int slots = capacity();
    if (used < slots) {
        ring[static_cast<size_t>((oldest + used) % slots)] = splat;
        ++used;
    } else {
        ring[static_cast<size_t>(oldest)] = splat;
        // The slot after the overwritten one now holds the oldest splat.
        oldest = (oldest + 1) % slots;
    }
    ++changes;
}

void DecalLayer::Clear() {
    oldest = 0;
    used = 0;
    ++changes;
}

void DecalLayer::SetCapacity(int value) {
    value = std::max(value, 1);
    std::vector<Splat> kept;
    const int keep = std::min(used, value);
    // Copied out in age order, so the new ring can start at slot 0: shrinking from 5 used to 3
    // keeps ages 2, 3 and 4.
    for (int i = used - keep; i < used; ++i) {
        kept.push_back(At(i));
    }
    kept.resize(static_cast<size_t>(value));
    ring = std::move(kept);
    oldest = 0;
    used = keep;
    ++changes;
}

// The index must lie from 0 to count() - 1; beyond that the slot holds a blank or stale splat.
const DecalLayer::Splat& DecalLayer::At(int index) const {
    return ring[static_cast<size_t>((oldest + index) % capacity())];
}

float DecalLayer::planeHeight() const {
    return transform().position().y + lift;
}

void DecalLayer::OnEnable() {
    Enabled().Add(this);
}

void DecalLayer::OnDisable() {
    Enabled().Remove(this);
}

const std::vector<DecalLayer*>& DecalLayer::enabledLayers() {
    return Enabled().all();
}

}  // namespace Engine
