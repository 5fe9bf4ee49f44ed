/*
 * Copies vectors and quaternions component by component, with no change of axes or units.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// Conversions between glm and Bullet values.
struct BulletMath {
    static btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    static btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
    static glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
    // glm's constructor takes w first and Bullet's takes it last; mixing the orders would still
    // compile but give another rotation.
    static glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
};

}  // namespace Engine
