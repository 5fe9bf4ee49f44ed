/*
 * Keeps the one installed graphics system in a static slot and drives it from the frame loop.
 * Install makes the window first, because the renderer needs its GL context, then hooks event
 * pumping, drawing and teardown. RenderFrame draws the scene and interface, writes the screenshots
 * that are due and swaps the buffers last.
 */
#include "engine/platform/GraphicsSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/DriverAllocations.h"

namespace Engine {

namespace {
std::unique_ptr<GraphicsSystem>& Installed() {
    static std::unique_ptr<GraphicsSystem> system;
    return system;
}
}  // namespace

GraphicsSystem* GraphicsSystem::Install(Application& app, const GraphicsOptions& options) {
    std::string error;
    auto window = Window::Create(options.window, &error);
    if (!window) {
        Log::Error("Graphics unavailable: " + error);
        return nullptr;
    }
    Log::Info("Graphics: " + window->description());
    std::unique_ptr<GraphicsSystem> system(new GraphicsSystem());
    system->windowPtr = std::move(window);
    {
        const DriverAllocations driver;  // the shader compiler's first use
        system->rendererPtr = std::make_unique<Renderer>(options.renderer);
    }
    if (options.screenshotFrame > 0) {
        system->RequestScreenshot(options.screenshotFile, options.screenshotFrame);
    }
    Installed() = std::move(system);
    GraphicsSystem* installed = Installed().get();
    app.AddHook(Application::Phase::Input, [installed] {
        // Each of the three hooks compares the slot with the pointer it captured, so once the slot
        // is empty or holds another system the hook does nothing instead of using a destroyed
        // object.
        if (Installed().get() == installed) {
            installed->window().PumpEvents();
        }
    });
    app.AddHook(Application::Phase::Render, [installed] {
        if (Installed().get() == installed) {
            installed->RenderFrame();
        }
    });
    app.AddShutdownHook([installed] {
        if (Installed().get() == installed) {
            Installed().reset();
        }
    });
    return installed;
}

GraphicsSystem* GraphicsSystem::Current() {
    return Installed().get();
}

// The renderer's GL objects go before the context that owns them.
GraphicsSystem::~GraphicsSystem() {
    rendererPtr.reset();
}

void GraphicsSystem::RenderFrame() {
    const glm::ivec2 size = windowPtr->drawableSize();
    rendererPtr->Render(size.x, size.y, &uiList);
    for (Screenshot& shot : shots) {
        // A positive frame is the earliest one allowed, not an exact match: a request for frame
        // 100 made at frame 105 is met at the next draw. With 0 the shot is due at once.
        if (shot.done || (shot.frame > 0 && Time::frameCount < shot.frame)) {
            continue;
        }
        // Set before saving, so a failed write is reported once and not tried again every frame.
        shot.done = true;
        if (CaptureFrame().SavePng(shot.file, &shot.error)) {
            Log::Info("Screenshot written: " + shot.file.string());
        } else {
            // An empty error on a finished shot means success, so a failure without a message gets
            // one here.
            if (shot.error.empty()) {
                shot.error = "not written";
            }
            Log::Error("Screenshot " + shot.file.string() + " could not be written: " + shot.error);
        }
    }
    windowPtr->SwapBuffers();
}

Image GraphicsSystem::CaptureFrame() {
    const glm::ivec2 size = windowPtr->drawableSize();
    return rendererPtr->ReadFramebuffer(size.x, size.y);
}

void GraphicsSystem::RequestScreenshot(std::filesystem::path file, int frame) {
    // Zero and negative frames are both stored as 0, the mark for the next drawn frame.
    shots.push_back({std::move(file), frame > 0 ? frame : 0, false, {}});
}

}  // namespace Engine
