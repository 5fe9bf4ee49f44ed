// Bakes the animator clips of a template into the textures the "VertexAnimation" shader plays, so
// crowds of animated enemies draw in a few instanced calls.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/VertexAnimationBake.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/GameComponents.h"

namespace {

constexpr const char* kUsage =
    "usage: bake TEMPLATE OUTPUT [--fps N] [--coarse] [--assets DIR]\n"
    "  TEMPLATE  resource path of a template with an Animator (Prefabs/Demo/AnimatedFigure)\n"
    "  OUTPUT    resource path of the bake to write (Animations/Baked/Figure writes Figure.json and\n"
    "            Figure_<clip>_Position.png / _Normal.png there)\n"
    "  --fps     frames sampled per second of each clip (30)\n"
    "  --coarse  bake the parts' low-detail stand-ins: fewer vertices, alike where figures are small\n"
    "  --assets  the asset root (the build's own by default)\n";

int Bake(const std::string& templatePath, const std::string& output, float fps, bool coarse) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::EngineOptions options;
    options.graphics = false;
    Engine::EngineRuntime::Install(app, options);
    Project::RegisterGameComponents();
    Engine::GameObject& root = Engine::Templates::Instantiate(templatePath);
    Engine::Animator* animator = root.GetComponentInChildren<Engine::Animator>();
    if (!animator) {
        throw Engine::Error(templatePath + " has no Animator to bake");
    }
    const auto bake = Engine::VertexAnimationBake::Bake(animator->gameObject(), *animator, fps, coarse);
    std::string error;
    if (!bake.Save(Engine::Resources::Root(), output, &error)) {
        throw Engine::Error("cannot write " + output + ": " + error);
    }
    std::printf("%s: %zu vertices, %zu triangles, bounds from (%g, %g, %g) size (%g, %g, %g)\n",
                output.c_str(), static_cast<size_t>(bake.vertexCount), bake.mesh->triangleCount(),
                bake.boundsMin.x, bake.boundsMin.y, bake.boundsMin.z, bake.boundsSize.x, bake.boundsSize.y,
                bake.boundsSize.z);
    for (const auto& clip : bake.clips) {
        std::printf("  %-12s %3d frames, %.3g s%s\n", clip.name.c_str(), clip.frames, clip.length,
                    clip.loop ? ", loops" : "");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> positional;
    float fps = 30;
    bool coarse = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fps" && i + 1 < args.size()) {
            try {
                fps = std::stof(args[++i]);
            } catch (const std::exception&) {
                fps = 0;
            }
            if (!(fps >= 1 && fps <= 240)) {
                std::fprintf(stderr, "bake: --fps must be a number from 1 to 240, not %s\n", args[i].c_str());
                return 2;
            }
        } else if (args[i] == "--coarse") {
            coarse = true;
        } else if (args[i] == "--assets" && i + 1 < args.size()) {
            Engine::Resources::SetRoot(args[++i]);
        } else if (!args[i].empty() && args[i][0] == '-') {
            std::fprintf(stderr, "bake: unknown option %s\n%s", args[i].c_str(), kUsage);
            return 2;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        return Bake(positional[0], positional[1], fps, coarse);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake: %s\n", e.what());
        return 1;
    }
}
