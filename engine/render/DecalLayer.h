#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// Coloured splats lying flat on a horizontal plane: stains on the board. The layer holds at most
// `capacity` of them; a new splat beyond that replaces the oldest. Every enabled layer is drawn in
// one call after the opaque scene, lit by the sun and darkened by its shadows, never casting any.
class DecalLayer : public Component {
public:
    struct Splat {
        glm::vec2 position{0.0f};  // x, z on the plane
        float size = 1.0f;         // width and depth in world units
        float angle = 0.0f;        // turn about the vertical, radians
        Color color = Color::white();
        int shape = 0;  // which of the splat shapes (0 to kShapes - 1)
    };
    static constexpr int kShapes = 4;

    // Height of the plane above this object's position; a little above the ground it lies on.
    float lift = 0.01f;

    explicit DecalLayer(int capacity = 256);

    // Drops a splat where `worldPoint` falls on the plane (its height is ignored). A shape outside
    // the range wraps round.
    void Add(const glm::vec3& worldPoint, const Color& color, float size = 1.0f, float angle = 0.0f,
             int shape = 0);
    void Clear();
    // Keeps the newest `value` splats when shrinking; at least one.
    void SetCapacity(int value);

    int capacity() const { return static_cast<int>(ring.size()); }
    int count() const { return used; }
    // The splats from the oldest to the newest.
    const Splat& At(int index) const;
    float planeHeight() const;
    // Grows with every change, so the renderer uploads again only when something changed.
    uint64_t revision() const { return changes; }

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<DecalLayer*>& enabledLayers();

private:
    std::vector<Splat> ring;
    int oldest = 0;
    int used = 0;
    uint64_t changes = 0;
};

}  // namespace Engine
