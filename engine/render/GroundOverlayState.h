#pragma once

#include <epoxy/gl.h>

namespace Engine {

// The GL state of a pass laid over the ground after the opaque scene (stains, blob shadows):
// depth-tested against what stands on the ground but never writing depth, blended, both faces,
// and lifted in depth so it never fights the surface it lies on. Restored when it goes.
class GroundOverlayState {
public:
    GroundOverlayState(GLenum sourceColor, GLenum destinationColor, GLenum sourceAlpha,
                       GLenum destinationAlpha) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(sourceColor, destinationColor, sourceAlpha, destinationAlpha);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
    }
    ~GroundOverlayState() {
        glBindVertexArray(0);
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
    }
    GroundOverlayState(const GroundOverlayState&) = delete;
    GroundOverlayState& operator=(const GroundOverlayState&) = delete;
};

}  // namespace Engine
