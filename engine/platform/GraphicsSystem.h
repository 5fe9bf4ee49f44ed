#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UIDrawList.h"
#include "engine/resources/Image.h"

namespace Engine {

class Application;

struct GraphicsOptions {
    WindowOptions window;
    RendererOptions renderer;
    // Writes a PNG of this frame (Time::frameCount) when positive.
    int screenshotFrame = 0;
    std::filesystem::path screenshotFile;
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
    // Saves the next drawn frame (or frame `frame` when positive) as PNG. Several may wait at once;
    // each one's outcome lands in screenshots().
    void RequestScreenshot(std::filesystem::path file, int frame = 0);

    struct Screenshot {
        std::filesystem::path file;
        int frame = 0;  // the frame asked for (0: the next one)
        bool done = false;
        std::string error;  // empty once written; the fault otherwise
    };
    // Every requested screenshot in request order; those not yet drawn are not done.
    const std::vector<Screenshot>& screenshots() const { return shots; }

private:
    GraphicsSystem() = default;

    std::unique_ptr<Window> windowPtr;
    std::unique_ptr<Renderer> rendererPtr;
    UIDrawList uiList;
    std::vector<Screenshot> shots;
};

}  // namespace Engine
