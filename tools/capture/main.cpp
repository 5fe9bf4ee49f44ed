// Renders templates into the pictures the screens load, headless and with fixed seeds, and paints
// the interface icons.
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/stages/GameContext.h"
#include "game/terrain/StageView.h"
#include "game/terrain/TerrainReader.h"
#include "tools/capture/CaptureCatalog.h"
#include "tools/capture/IconCanvas.h"
#include "tools/capture/InterfaceIcons.h"
#include "tools/capture/TemplateCapture.h"

namespace {

constexpr const char* kUsage =
    "usage: capture --template PATH --out FILE.png --size WxH [--camera VIEW] [--seed N]\n"
    "       capture --all [--root DIR]     every unit, enemy and stage picture, and the icons not yet there\n"
    "       capture --icons [--root DIR]   only the painted interface icons, all of them repainted\n"
    "  VIEW: front, top, iso (default), PITCH,YAW[,FOV] or X,Y,Z,PITCH,YAW[,FOV]\n"
    "  --assets DIR reads templates from DIR; --root DIR writes pictures under DIR (default: the assets)\n";

// Empty strings stand for options not given; the other members start at the values used when the
// command line leaves them out.
struct Options {
    std::string templatePath, out, assets, root;
    glm::ivec2 size{256, 256};
    Capture::CameraSpec camera;
    uint32_t seed = 1;
    bool all = false, icons = false;
};

// Splits at the first x: "256x128" gives 256 and 128. stoi throws when a side is empty or does not
// start as a number, which ends as none. Zero and negative sides pass here and are refused by
// Parse.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    try {
        return glm::ivec2(std::stoi(text.substr(0, x)), std::stoi(text.substr(x + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Walks the arguments once. Whenever it returns nothing it has put the reason in `error` for main
// to print. A repeated option overwrites the earlier value.
std::optional<Options> Parse(int argc, char** argv, std::string& error) {
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps `i` forward so that the loop does not read the value as an option. The next
        // argument is taken whatever it looks like: "--out --all" names a file "--all". `arg`
        // stays valid because `args` does not change size.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--all") {
            options.all = true;
        } else if (arg == "--icons") {
            options.icons = true;
        } else if (arg == "--template" || arg == "--out" || arg == "--assets" || arg == "--root" ||
                   arg == "--size" || arg == "--camera" || arg == "--seed") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            if (arg == "--template") {
                options.templatePath = *text;
            } else if (arg == "--out") {
                options.out = *text;
            } else if (arg == "--assets") {
                options.assets = *text;
            } else if (arg == "--root") {
                options.root = *text;
            } else if (arg == "--size") {
                auto size = ParseSize(*text);
                if (!size || size->x <= 0 || size->y <= 0) {
                    error = "--size wants WIDTHxHEIGHT, found " + *text;
                    return std::nullopt;
                }
                options.size = *size;
            } else if (arg == "--camera") {
                auto camera = Capture::CameraSpec::Parse(*text);
                if (!camera) {
                    error = "--camera does not know the view " + *text;
                    return std::nullopt;
                }
                options.camera = *camera;
            } else {
                try {
                    options.seed = static_cast<uint32_t>(std::stoul(*text));
                } catch (const std::exception&) {
                    error = "--seed wants a whole number, found " + *text;
                    return std::nullopt;
                }
            }
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    // Checked after the loop because options may come in any order. --all and --icons bring their
    // own lists of pictures, so only a single picture needs both a template and an output file.
    if (!options.all && !options.icons && (options.templatePath.empty() || options.out.empty())) {
        error = "give --template and --out, or --all, or --icons";
        return std::nullopt;
    }
    return options;
}

// Repaints the whole icon list under `root` and returns the exit code. A file that cannot be saved
// is reported and counted while the loop goes on, so one failure does not cost the rest.
int PaintIcons(const std::filesystem::path& root) {
    int failed = 0;
    for (const Capture::PaintedPicture& icon : Capture::InterfaceIcons()) {
        Capture::IconCanvas canvas(icon.width, icon.height);
        icon.paint(canvas);
        const auto file = Capture::PictureFile(root, icon.resourcePath);
        // A new resource path may name a folder that does not exist yet.
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        if (!canvas.image().SavePng(file, &error)) {
            std::cerr << "capture: " << error << '\n';
            ++failed;
        }
    }
    std::printf("capture: painted %zu icons under %s\n", Capture::InterfaceIcons().size(),
                root.string().c_str());
    return failed ? 1 : 0;
}

}  // namespace

// The exit code is 2 for a refused command line, 1 when the graphics or a picture fails and 0 for
// success. Order matters: the asset root comes first, then the icons, then the graphics context
// that template pictures need.
int main(int argc, char** argv) {
    std::string error;
    const auto options = Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "capture: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Set before Root() is read below, so --assets without --root also moves where the pictures
    // are written.
    if (!options->assets.empty()) {
        Engine::Resources::SetRoot(options->assets);
    }
    const std::filesystem::path root =
        options->root.empty() ? Engine::Resources::Root() : std::filesystem::path(options->root);
    // Icons are painted without a graphics context, so this path leaves before one is set up. It
    // also means that --icons wins when given together with --all.
    if (options->icons) {
        return PaintIcons(root);
    }
    // SDL picks its video driver when video starts, so this must come before Install. The 1
    // replaces a value already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Application app(Engine::RunMode::Headless);
    Engine::GraphicsOptions graphics;
    // The window only brings the context; TemplateCapture draws into its own target, so pictures
    // may be larger than 64 x 64.
    graphics.window.width = 64;
    graphics.window.height = 64;
    graphics.window.vsync = false;
    Engine::GraphicsSystem* system = Engine::GraphicsSystem::Install(app, graphics);
    if (!system) {
        std::fputs("capture: no OpenGL context could be made (SDL's offscreen driver needs Mesa EGL)\n",
                   stderr);
        return 1;
    }
    // Must come before the first template is built, so that the game's components are registered
    // by then.
    Project::RegisterTemplateComponents();
    Capture::TemplateCapture capture(system->renderer());
    try {
        if (options->all) {
            // A stage's thumbnail is its board as the battle builds it.
            const Capture::BoardBuilder boards =
                [](const Project::GameContext& context) -> Engine::GameObject* {
                Project::TerrainData terrain = Project::TerrainReader::ReadByFileName(context.terrainFile);
                Project::StageView& stage = Project::StageView::Create(context.terrainTheme, nullptr);
                stage.SetData(terrain, context.terrainTheme, false);
                // The sea reaches the horizon; the picture is of the island alone, on a clear ground.
                if (Engine::Transform* sea = stage.transform().Find("Sea")) {
                    sea->gameObject().SetActive(false);
                }
                return &stage.gameObject();
            };
            const auto result = Capture::CaptureAll(capture, root, boards, std::cout);
            std::printf("capture: %d pictures written, %d skipped, %d failed\n", result.written,
                        result.skipped, result.failed);
            // Skipped pictures do not count against the run; a single failed one does.
            return result.failed ? 1 : 0;
        }
        const Engine::Image picture =
            capture.RenderTemplate(options->templatePath, options->size, options->camera, options->seed);
        if (!picture.SavePng(options->out, &error)) {
            std::fprintf(stderr, "capture: %s\n", error.c_str());
            return 1;
        }
        std::printf("capture: wrote %s (%dx%d)\n", options->out.c_str(), picture.width, picture.height);
        return 0;
    } catch (const Engine::Error& fault) {
        // A missing template, a size out of range and a model that draws nothing all arrive here.
        std::fprintf(stderr, "capture: %s\n", fault.what());
        return 1;
    }
}
