/*
 * Turns the physics world's state into coloured line segments. CollectLines walks the colliders,
 * picks a colour by role and sends each world shape to the drawing code for its kind, then adds
 * the recorded rays. Lines are appended to the caller's list, which is not cleared here.
 */
#include "engine/physics/PhysicsDebug.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

constexpr int circleSegments = 16;

// u and v must be perpendicular unit vectors, or the curve is no circle. Each of the 16 segments
// spans 22.5 degrees, and the last one comes back to the start.
void Circle(std::vector<DebugLine>& lines, const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v,
            float radius, const Color& color) {
    glm::vec3 previous = centre + u * radius;
    for (int i = 1; i <= circleSegments; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / circleSegments;
        glm::vec3 next = centre + (u * std::cos(angle) + v * std::sin(angle)) * radius;
        lines.push_back({previous, next, color});
        previous = next;
    }
}

void Round(std::vector<DebugLine>& lines, const ColliderShape& shape, const Color& color) {
    glm::vec3 axis = shape.b - shape.a;
    float length = glm::length(axis);
    // When a and b coincide there is no length to divide by, so up stands in for the axis and the
    // side lines are left out.
    glm::vec3 w = length > 1e-6f ? axis / length : glm::vec3(0, 1, 0);
    // The helper axis must not be parallel to w, or the cross product is zero and cannot be
    // normalised. A w of (1, 0, 0) is crossed with Z and gives u = (0, -1, 0).
    glm::vec3 u =
        glm::normalize(glm::cross(w, std::fabs(w.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1)));
    glm::vec3 v = glm::cross(w, u);
    for (const glm::vec3& end : {shape.a, shape.b}) {
        Circle(lines, end, u, v, shape.radius, color);
        Circle(lines, end, u, w, shape.radius, color);
        Circle(lines, end, v, w, shape.radius, color);
    }
    if (length > 1e-6f) {
        for (const glm::vec3& side : {u, -u, v, -v}) {
            lines.push_back({shape.a + side * shape.radius, shape.b + side * shape.radius, color});
        }
    }
}

void Box(std::vector<DebugLine>& lines, const ColliderShape& shape, const Color& color) {
    // Bits 0, 1 and 2 of i choose the side on x, y and z: corner 5, binary 101, is (+, -, +).
    auto corner = [&](int i) {
        glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        return shape.centre + shape.axes * (sign * shape.halfSize);
    };
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // An edge joins two corners that differ in one bit. Starting only where that bit is
            // clear gives each of the 12 edges once: corner 3 yields the edge to 7, corner 7 none.
            if ((i & bit) == 0) {
                lines.push_back({corner(i), corner(i | bit), color});
            }
        }
    }
}

}  // namespace

void PhysicsDebug::CollectLines(std::vector<DebugLine>& lines) {
    const Color triggerColor{0.2f, 1.0f, 0.2f, 1};
    const Color solidColor{0.2f, 0.8f, 1.0f, 1};
    const Color bodyColor = Color::yellow();
    PhysicsWorld& world = PhysicsWorld::Instance();
    for (const Collider* collider : world.allColliders()) {
        const Rigidbody* body = collider->attachedRigidbody();
        // Being a trigger takes precedence over having a simulated body; a body that is not
        // simulated is shown like a plain solid.
        const Color& color =
            collider->isTrigger() ? triggerColor : (body && body->isSimulated() ? bodyColor : solidColor);
        const ColliderShape& shape = collider->worldShape();
        switch (shape.kind) {
            case ColliderShape::Kind::Sphere:
            case ColliderShape::Kind::Capsule:
                Round(lines, shape, color);
                break;
            case ColliderShape::Kind::Box:
                Box(lines, shape, color);
                break;
            case ColliderShape::Kind::Mesh:
                for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
                    for (int k = 0; k < 3; ++k) {
                        lines.push_back({shape.triangles[i + k], shape.triangles[i + (k + 1) % 3], color});
                    }
                }
                break;
        }
    }
    for (const auto& ray : world.recentRays()) {
        lines.push_back({ray.from, ray.to, ray.hit ? Color::red() : Color::white()});
    }
}

}  // namespace Engine
