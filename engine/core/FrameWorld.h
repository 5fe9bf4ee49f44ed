#pragma once

namespace Engine {

// What the frame loop runs besides its hooks. The scene registers itself here, so the loop needs
// none of the scene's headers (core stays below scene).
class FrameWorld {
public:
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    virtual void FlushDestroyed() = 0;
    virtual void Clear() = 0;

    // The registered world, or one with nothing in it.
    static FrameWorld& Current();

protected:
    // A world registers itself, and is forgotten when it goes.
    void MakeCurrent();
    ~FrameWorld();
};

}  // namespace Engine
