#pragma once

#include <SDL.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct WindowOptions {
    std::string title = "Zenkel TD";
    int width = 1600;  // landscape 20:9
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Skip desktop GL and ask for ES 3.0 straight away, as on phones.
    bool gles = false;
};

// The SDL window with its OpenGL context: 3.3 core, or ES 3.0 where core is not available. Works
// with SDL's "offscreen" video driver when there is no display.
class Window {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    // Null (with the reason in `error`) when no window or context can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to the listeners. Quit requests call Application::Quit; F11 toggles
    // fullscreen.
    void PumpEvents();
    // Returns an id for RemoveEventListener. Listeners run in the order they were added.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    // Size in window coordinates (SDL's mouse and touch events) and in drawable pixels (rendering,
    // screen points, interface quads); they differ on high-DPI screens.
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    // Drawable pixels per window coordinate.
    float pixelScale() const;
    void SetFullscreen(bool on);
    bool isFullscreen() const;
    void SwapBuffers();

    bool isGles() const { return gles; }
    // "OpenGL 4.5 (Core Profile) Mesa ..." and the like, for the log.
    const std::string& description() const { return contextDescription; }
    SDL_Window* handle() const { return window; }

private:
    Window() = default;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool gles = false;
    std::string contextDescription;
    struct Listener {
        int id;
        EventListener call;
    };
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};

}  // namespace Engine
