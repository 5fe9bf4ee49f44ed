/*
 * Wraps an offscreen OpenGL target with a colour texture and a depth buffer. With multisampling,
 * drawing goes to renderbuffers in one framebuffer, and Resolve blends the colour into the texture
 * through a second; without it both members name the same framebuffer and drawing lands in the
 * texture at once. Callers bind, draw, then Resolve or ReadPixels. A GL context must be current
 * throughout, the destructor included.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace Engine {

namespace {
GLuint MakeColorTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mipmaps, and the default minifying filter needs them; without this it
    // would count as incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}
}  // namespace

// Sizes below 1 become 1. One sample or fewer is stored as 0, which the other methods read as no
// multisampling.
RenderTexture::RenderTexture(int width, int height, int samples)
    : sizeX(width > 0 ? width : 1), sizeY(height > 0 ? height : 1), sampleCount(samples > 1 ? samples : 0) {
    // Put back at the end, so making a target in mid-frame does not redirect the caller's drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    if (sampleCount) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, GL_DEPTH_COMPONENT24, sizeX, sizeY);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, sizeX, sizeY);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    colorTexture = MakeColorTexture(sizeX, sizeY);
    if (sampleCount) {
        glGenRenderbuffers(1, &colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, GL_RGBA8, sizeX, sizeY);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
        // Checked now, while the multisampled framebuffer is bound; the second check below sees
        // the resolving one.
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glGenFramebuffers(1, &resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
        // Sharing the name lets ReadPixels read one member in both cases; the destructor compares
        // the two so it deletes it once.
        resolveFramebuffer = drawFramebuffer;
    }
    complete = (sampleCount ? complete : true) &&
               glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
        Log::Error("Render texture " + std::to_string(sizeX) + " x " + std::to_string(sizeY) +
                   " could not be created");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

RenderTexture::~RenderTexture() {
    if (resolveFramebuffer != drawFramebuffer) {
        glDeleteFramebuffers(1, &resolveFramebuffer);
    }
    glDeleteFramebuffers(1, &drawFramebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    if (colorBuffer) {
        glDeleteRenderbuffers(1, &colorBuffer);
    }
    glDeleteTextures(1, &colorTexture);
}

void RenderTexture::BindForDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glViewport(0, 0, sizeX, sizeY);
}

uint32_t RenderTexture::Resolve() {
    if (sampleCount) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
        // Both rectangles are the same size, as a multisampled source requires.
        glBlitFramebuffer(0, 0, sizeX, sizeY, 0, 0, sizeX, sizeY, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return colorTexture;
}

Image RenderTexture::ReadPixels() {
    Resolve();
    Image image(sizeX, sizeY);
    // Resolve binds nothing without multisampling, so the source is bound here.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer);
    // Rows are packed without padding, whatever alignment was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, sizeX, sizeY, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

}  // namespace Engine
