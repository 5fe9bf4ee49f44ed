#pragma once

namespace Engine {

// The window's size in pixels, kept by the window (and by Input from resize events).
class Screen {
public:
    static inline int width = 2400;
    static inline int height = 1080;
    // Drawable pixels per window coordinate (above 1 on high-DPI screens).
    static inline float pixelScale = 1.0f;
};

}  // namespace Engine
