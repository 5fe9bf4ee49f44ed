// Bakes the animator clips of a template into the textures the "VertexAnimation" shader plays, so
// crowds of animated enemies draw in a few instanced calls.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/BakeInputs.h"
#include "engine/animation/VertexAnimationBake.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/GameComponents.h"

namespace {

// Printed for an unknown option or a wrong number of paths. The defaults it names are typed in,
// not read from BakeInputs, so a change there has to be repeated here.
constexpr const char* kUsage =
    "usage: bake TEMPLATE OUTPUT [--controller PATH] [--fps N] [--coarse] [--assets DIR]\n"
    "  TEMPLATE  resource path of a template with an Animator (Prefabs/Demo/AnimatedFigure)\n"
    "  OUTPUT    resource path of the bake to write (Animations/Baked/Figure writes Figure.json and\n"
    "            Figure_Position.png / _Normal.png, every clip's frames one below the other)\n"
    "  --controller  plays this controller's clips on the template's root (a model without an\n"
    "            Animator of its own, such as the enemy models sharing one rig)\n"
    "  --fps     frames sampled per second of each clip (30)\n"
    "  --coarse  bake the parts' low-detail stand-ins: fewer vertices, alike where figures are small\n"
    "  --assets  the asset root (the build's own by default)\n";

// Loads the template into a headless application without graphics, settles which Animator to play,
// bakes its clips, saves the result under the resource root and prints a summary. Failures are
// thrown as Engine::Error, which main turns into a message and exit code 1.
int Bake(const Engine::BakeInputs& inputs, const std::string& output) {
    const std::string& templatePath = inputs.templatePath;
    Engine::Application app(Engine::RunMode::Headless);
    Engine::EngineOptions options;
    options.graphics = false;
    Engine::EngineRuntime::Install(app, options);
    Project::RegisterGameComponents();
    Engine::GameObject& root = Engine::Templates::Instantiate(templatePath);
    Engine::Animator* animator = root.GetComponentInChildren<Engine::Animator>();
    // A given controller replaces the one on the first Animator found in the template; only when
    // there is none does the root get a new Animator. Without --controller the template must bring
    // its own.
    if (!inputs.controllerPath.empty()) {
        if (!animator) {
            animator = &root.AddComponent<Engine::Animator>();
        }
        animator->SetController(Engine::AnimatorController::Load(inputs.controllerPath));
    }
    if (!animator) {
        throw Engine::Error(templatePath + " has no Animator to bake (give --controller)");
    }
    // Bakes from the object that holds the Animator, which may sit below the template's root.
    auto bake = Engine::VertexAnimationBake::Bake(animator->gameObject(), *animator, inputs.framesPerSecond,
                                                  inputs.coarse);
    // Set before Save, which is handed only the bake itself and so could not learn the inputs any
    // other way.
    bake.inputs = inputs;
    bake.inputsHash = inputs.Hash();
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

// Exit codes: 0 when the bake was written, 1 when it failed, 2 when the arguments were wrong.
// Options and paths may come in any order; whatever is not an option is kept as a path, the
// template first and the output second.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> positional;
    Engine::BakeInputs inputs;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option that needs a value but comes last fails this test and falls through to the
        // unknown option branch, as it starts with a dash.
        if (args[i] == "--fps" && i + 1 < args.size()) {
            try {
                inputs.framesPerSecond = std::stof(args[++i]);
            } catch (const std::exception&) {
                // Zero lies outside the range checked next, so text that is not a number gets the
                // same message as a number out of range.
                inputs.framesPerSecond = 0;
            }
            // Written as a negated range so that NaN, for which every comparison is false, is
            // refused too. The index has already moved on, so args[i] in the message is the value,
            // not the option.
            if (!(inputs.framesPerSecond >= 1 && inputs.framesPerSecond <= 240)) {
                std::fprintf(stderr, "bake: --fps must be a number from 1 to 240, not %s\n", args[i].c_str());
                return 2;
            }
        } else if (args[i] == "--coarse") {
            inputs.coarse = true;
        } else if (args[i] == "--controller" && i + 1 < args.size()) {
            inputs.controllerPath = args[++i];
        } else if (args[i] == "--assets" && i + 1 < args.size()) {
            // Takes effect during parsing, before Bake loads the template and saves.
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
        inputs.templatePath = positional[0];
        return Bake(inputs, positional[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake: %s\n", e.what());
        return 1;
    }
}
