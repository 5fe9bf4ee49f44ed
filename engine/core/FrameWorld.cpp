/*
 * Holds the registered world in one pointer, set by MakeCurrent and cleared by that world's
 * destructor. Without one, Current returns a world whose callbacks do nothing, so callers need no
 * null check.
 */
#include "engine/core/FrameWorld.h"

namespace Engine {

namespace {
FrameWorld* registered = nullptr;

class EmptyWorld final : public FrameWorld {
public:
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
    void FlushDestroyed() override {}
    void Clear() override {}
};
}  // namespace

FrameWorld& FrameWorld::Current() {
    static EmptyWorld empty;
    return registered ? *registered : empty;
}

void FrameWorld::MakeCurrent() {
    registered = this;
}

FrameWorld::~FrameWorld() {
    // Destroying a world that was since replaced leaves the newer one registered.
    if (registered == this) {
        registered = nullptr;
    }
}

}  // namespace Engine
