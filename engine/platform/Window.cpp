/*
 * Opens an SDL window with a GL context and passes its events on. Create tries desktop core and
 * then ES, with a new window for each attempt, and reports the collected reasons if none works.
 * PumpEvents drains SDL's queue, acting on quit and F11 itself before the listeners get the same
 * event. Sizes and the fullscreen state are asked of SDL on each call, so nothing here has to be
 * updated after a resize.
 */
#include "engine/platform/Window.h"

#include <epoxy/gl.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/DriverAllocations.h"

namespace Engine {

namespace {

// One context to try: SDL's profile mask, the version, and the name used in the failure text.
struct ContextKind {
    int profile, major, minor;
    const char* label;
};

// Leaves the caller with both a window and a context or with neither. When the context fails, its
// window is destroyed and the pointer set back to null, so the next attempt starts afresh and the
// destructor never sees a dead window.
SDL_GLContext TryContext(SDL_Window*& window, const WindowOptions& options, const ContextKind& kind) {
    // The attributes must be set before the window is created, since SDL picks the pixel format
    // from them. The reset drops what an earlier attempt left behind.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
    if (!window) {
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    return context;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    const DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) {
            *error = std::string("SDL video could not start: ") + SDL_GetError();
        }
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window());
    const ContextKind kinds[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
                                 {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"}};
    std::string failures;
    for (const ContextKind& kind : kinds) {
        // With gles set the core entry is passed over, which leaves ES 3.0 as the only attempt.
        if (options.gles && kind.profile != SDL_GL_CONTEXT_PROFILE_ES) {
            continue;
        }
        result->context = TryContext(result->window, options, kind);
        if (result->context) {
            result->gles = kind.profile == SDL_GL_CONTEXT_PROFILE_ES;
            break;
        }
        // Reasons are joined with semicolons, as in "OpenGL 3.3 core: reason; OpenGL ES 3.0:
        // reason".
        failures += std::string(failures.empty() ? "" : "; ") + kind.label + ": " + SDL_GetError();
    }
    if (!result->context) {
        if (error) {
            *error = "No OpenGL context (" + failures + ")";
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval and the glGetString calls below act on the current context, so this comes
    // first.
    SDL_GL_MakeCurrent(result->window, result->context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    result->contextDescription = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) +
                                 " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" +
                                 SDL_GetCurrentVideoDriver() + ")";
    return result;
}

// The context goes before the window it was made for. Either may be null, as when Create gives up.
Window::~Window() {
    const DriverAllocations driver;
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            SetFullscreen(!isFullscreen());
        }
        // A listener may remove itself while it runs.
        const std::vector<Listener> current = listeners;
        // Running over the copy also means that a listener added during an event first hears the
        // next one, and one removed by an earlier listener still gets this event.
        for (const Listener& listener : current) {
            listener.call(event);
        }
    }
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
// listener.
int Window::AddEventListener(EventListener listener) {
    listeners.push_back({nextListenerId, std::move(listener)});
    return nextListenerId++;
}

// An id that matches no listener is ignored.
void Window::RemoveEventListener(int id) {
    std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
}

glm::ivec2 Window::size() const {
    glm::ivec2 value;
    SDL_GetWindowSize(window, &value.x, &value.y);
    return value;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 value;
    SDL_GL_GetDrawableSize(window, &value.x, &value.y);
    return value;
}

// A window 1600 units wide with 3200 drawable pixels gives 2. A width of zero gives 1 rather than
// a division by zero.
float Window::pixelScale() const {
    const glm::ivec2 points = size();
    return points.x > 0 ? float(drawableSize().x) / float(points.x) : 1.0f;
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Fullscreen could not be switched: ") + SDL_GetError());
    }
}

bool Window::isFullscreen() const {
    // SDL's desktop fullscreen value includes the plain fullscreen bit, so this test is true for
    // either mode.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window);
}

}  // namespace Engine
