#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/capture/TemplateCapture.h"

namespace Engine {
class GameObject;
}

namespace Project {
class GameContext;
}

namespace Capture {

// One picture the game loads and the templates it may be rendered from, the first that exists.
struct CaptureJob {
    std::vector<std::string> templates;
    std::vector<std::string> pictures;  // resource paths, "Images/..."
    glm::ivec2 size;
    CameraSpec camera;
};

// Every picture of the screens: unit pictures (new and old path) for every unit kind, from the
// kind's own view or else its family's, and enemy thumbnails for every enemy kind.
std::vector<CaptureJob> ModelJobs();

// Builds a stage's board under a fresh root for its thumbnail; set by whoever owns the board
// builder. Returns null when it cannot build that stage.
using BoardBuilder = std::function<Engine::GameObject*(const Project::GameContext&)>;

struct CatalogResult {
    int written = 0;
    int skipped = 0;
    int failed = 0;
};

// Renders every job and stage thumbnail into `assetsRoot` (PNG, one file per resource path) and
// paints the interface icons that are not there yet. A template that does not exist yet is skipped with a
// line on `log`.
CatalogResult CaptureAll(TemplateCapture& capture, const std::filesystem::path& assetsRoot,
                         const BoardBuilder& boards, std::ostream& log);

// "Images/UI/Coin" -> <root>/Images/UI/Coin.png
std::filesystem::path PictureFile(const std::filesystem::path& assetsRoot, const std::string& resourcePath);

}  // namespace Capture
