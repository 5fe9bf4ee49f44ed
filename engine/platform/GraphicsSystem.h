#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UIDrawList.h"
#include "engine/resources/Image.h"

namespace Engine {

class Application;

// How a requested screenshot went: written, or why it was not.
struct ScreenshotResult {
    bool written = false;
    std::string error;
};
using ScreenshotDone = std::function<void(const ScreenshotResult&)>;

struct GraphicsOptions {
    WindowOptions window;
    RendererOptions renderer;
    // Writes a PNG of this frame (Time::frameCount) when positive.
    int screenshotFrame = 0;
    std::filesystem::path screenshotFile;
    ScreenshotDone screenshotDone;
};

// The window and renderer wired into the frame loop: the Input phase pumps window events to the
// listeners, the Render phase draws Camera::main() and the interface list, then shows the frame.
class GraphicsSystem {
public:
    // Null (with the reason logged) when no window or GL context can be made; the game can then run
    // without rendering. Torn down when the application shuts down.
    static GraphicsSystem* Install(Application& app, const GraphicsOptions& options = {});
    static GraphicsSystem* Current();
    ~GraphicsSystem();

    Window& window() { return *windowPtr; }
    Renderer& renderer() { return *rendererPtr; }
    // The interface of the frame: the UI toolkit fills it before the Render phase.
    UIDrawList& ui() { return uiList; }

    // Draws and shows one frame now (the Render hook calls this).
    void RenderFrame();
    // The last drawn frame, row 0 at the bottom; call after RenderFrame.
    Image CaptureFrame();
    // Saves the next drawn frame (or frame `frame` when positive) as PNG. Failures are logged and
    // reported to `done`, which also hears of a request the run ended before.
    void RequestScreenshot(std::filesystem::path file, int frame = 0, ScreenshotDone done = {});

private:
    GraphicsSystem() = default;

    std::unique_ptr<Window> windowPtr;
    std::unique_ptr<Renderer> rendererPtr;
    UIDrawList uiList;
    std::filesystem::path screenshotFile;
    int screenshotFrame = -1;
    ScreenshotDone screenshotDone;
};

}  // namespace Engine
