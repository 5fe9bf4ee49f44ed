#pragma once

#include <string>

namespace Engine {

// What a vertex-animation bake was made from, so a check can tell when it no longer matches its
// sources: the template, the controller its animator plays (empty for the template's own), the
// sampling rate and detail. The hash covers the bytes of every file they reach (templates nested
// in templates, the controller, its clips) and the baker's format; built-in meshes are code and
// not covered.
struct BakeInputs {
    std::string templatePath;
    std::string controllerPath;
    float framesPerSecond = 30;
    bool coarse = false;

    // Hex digest of the inputs; throws Error naming a file it cannot read.
    std::string Hash() const;
};

}  // namespace Engine
