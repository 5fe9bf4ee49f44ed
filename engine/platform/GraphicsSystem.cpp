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
        system->RequestScreenshot(options.screenshotFile, options.screenshotFrame, options.screenshotDone);
    }
    Installed() = std::move(system);
    GraphicsSystem* installed = Installed().get();
    app.AddHook(Application::Phase::Input, [installed] {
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
    if (!screenshotFile.empty() && screenshotDone) {
        screenshotDone(
            {false, "the run ended before frame " + std::to_string(screenshotFrame) + " was drawn"});
    }
    rendererPtr.reset();
}

void GraphicsSystem::RenderFrame() {
    const glm::ivec2 size = windowPtr->drawableSize();
    rendererPtr->Render(size.x, size.y, &uiList);
    const bool due = screenshotFrame == 0 || (screenshotFrame > 0 && Time::frameCount >= screenshotFrame);
    if (due && !screenshotFile.empty()) {
        ScreenshotResult result;
        result.written = CaptureFrame().SavePng(screenshotFile, &result.error);
        if (result.written) {
            Log::Info("Screenshot written: " + screenshotFile.string());
        } else {
            Log::Error("Screenshot " + screenshotFile.string() + " could not be written: " + result.error);
        }
        screenshotFile.clear();
        screenshotFrame = -1;
        if (auto done = std::move(screenshotDone)) {
            screenshotDone = {};
            done(result);
        }
    }
    windowPtr->SwapBuffers();
}

Image GraphicsSystem::CaptureFrame() {
    const glm::ivec2 size = windowPtr->drawableSize();
    return rendererPtr->ReadFramebuffer(size.x, size.y);
}

void GraphicsSystem::RequestScreenshot(std::filesystem::path file, int frame, ScreenshotDone done) {
    screenshotFile = std::move(file);
    screenshotFrame = frame > 0 ? frame : 0;
    screenshotDone = std::move(done);
}

}  // namespace Engine
