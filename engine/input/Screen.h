#pragma once

namespace Engine {

// The window's size in pixels, kept by the window (and by Input from resize events).
class Screen {
public:
    static inline int width = 2400;
    static inline int height = 1080;
};

}  // namespace Engine
