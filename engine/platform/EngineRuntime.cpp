/*
 * Assembles the engine on an Application by installing its systems in turn and hooking the work
 * that joins them to frame phases. With a window, the Input phase passes its events to Input and
 * its size to Screen, and LateUpdate rebuilds the interface list and debug lines for the renderer.
 * Without one, the drawing steps are skipped and the rest runs as usual.
 */
#include "engine/platform/EngineRuntime.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/navigation/NavigationDebug.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {
// Debug drawing of colliders, rays, the nav mesh and agent paths.
constexpr SDL_Keycode debugDrawKey = SDLK_F3;

// Called after GraphicsSystem::Install has added the hook that pumps events, so a resize pumped
// this frame is already in Screen when later hooks read it.
void InstallDisplay(Application& app, GraphicsSystem& graphics) {
    graphics.window().AddEventListener(&Input::HandleEvent);
    app.AddHook(Application::Phase::Input, [&graphics] {
        const glm::ivec2 size = graphics.window().drawableSize();
        Screen::width = size.x;
        Screen::height = size.y;
        Screen::pixelScale = graphics.window().pixelScale();
    });
}
}  // namespace

GraphicsSystem* EngineRuntime::Install(Application& app, const EngineOptions& options) {
    ReactiveSystem::Install(app);
    PhysicsSystem::Install(app);
    AnimationSystem::Install(app);
    RenderComponents::Register();

    GraphicsSystem* graphics =
        options.graphics ? GraphicsSystem::Install(app, options.graphicsOptions) : nullptr;
    if (graphics) {
        InstallDisplay(app, *graphics);
    }
    if (options.inputFeed) {
        app.AddHook(Application::Phase::Input, options.inputFeed);
    }
    // After the window's hooks, so the interface sees this frame's events and window size.
    UISystem::Install(app);
    app.AddHook(Application::Phase::LateUpdate, [graphics] {
        if (Input::GetKeyDown(debugDrawKey)) {
            PhysicsDebug::enabled = !PhysicsDebug::enabled;
            // Copied rather than flipped, so one key press brings both overlays to the same state
            // even if they differed before.
            NavigationDebug::enabled = PhysicsDebug::enabled;
        }
        if (graphics) {
            graphics->ui().Clear();
            UISystem::BuildDrawList(Screen::width, Screen::height, graphics->ui());
            auto& lines = graphics->renderer().debugLines;
            // Cleared even with debug drawing off, or the lines of the last enabled frame would
            // stay in the list.
            lines.clear();
            if (PhysicsDebug::enabled) {
                PhysicsDebug::CollectLines(lines);
                NavigationDebug::CollectLines(lines);
            }
        }
    });

    SoundManager::Instance();
    app.AddShutdownHook([] { SoundManager::Shutdown(); });
    return graphics;
}

}  // namespace Engine
