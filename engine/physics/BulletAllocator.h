#pragma once

namespace Engine {

// Serves Bullet's heap calls from recycled blocks. Its broadphase tree frees and makes nodes as
// colliders move between its sets, which would otherwise call malloc in every step. Small blocks
// go back to free lists by size, never to the system, so a steady step allocates nothing.
// Installed by the physics world before Bullet's first allocation; Bullet runs on one thread.
class BulletAllocator {
public:
    static void Install();
};

}  // namespace Engine
