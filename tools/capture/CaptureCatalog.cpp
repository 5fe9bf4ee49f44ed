/*
 * Fills the assets folder with the pictures the game's screens show. CaptureAll runs three passes
 * in order: painted icons, then models rendered from templates, then stage boards seen through a
 * builder that the caller hands in. The first pass leaves existing files alone, while the other
 * two render again on every run. Save writes the pictures of all three passes, and PictureFile
 * alone decides where a resource path lands on disk. A missing template, a missing board or an
 * Engine::Error costs only that one picture: it is logged and counted, and the pass goes on.
 */
#include "tools/capture/CaptureCatalog.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "game/data/EnemyKind.h"
#include "game/data/EnumText.h"
#include "game/data/TowerFamily.h"
#include "game/data/TowerKind.h"
#include "game/stages/GameContext.h"
#include "tools/capture/IconCanvas.h"
#include "tools/capture/InterfaceIcons.h"

namespace Capture {

namespace {

constexpr glm::ivec2 kModelSize{256, 256};
// 512 by 288 is 16:9.
constexpr glm::ivec2 kStageSize{512, 288};

bool Save(const Engine::Image& picture, const std::filesystem::path& root, const std::string& resourcePath,
          std::ostream& log) {
    const auto file = PictureFile(root, resourcePath);
    std::error_code ignored;
    // The error code is dropped on purpose: if the folder could not be made, SavePng fails next
    // and its message is the one logged.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    if (!picture.SavePng(file, &error)) {
        log << "capture: " << resourcePath << ": " << error << '\n';
        return false;
    }
    return true;
}

void StageThumbnails(TemplateCapture& capture, const std::filesystem::path& root, const BoardBuilder& boards,
                     std::ostream& log, CatalogResult& result) {
    // Stages with the same terrain file and theme share one picture. The name is entered before
    // the board is built, so a picture that was skipped or failed is not tried again for a later
    // stage with the same pair.
    std::set<std::string> done;
    std::vector<std::shared_ptr<Project::GameContext>> stages = Project::GameContext::GetList();
    // The exercises are not part of GetList, so they are added to this local copy to get
    // thumbnails as well.
    for (const auto& exercise : Project::GameContext::exercises()) {
        stages.push_back(exercise);
    }
    CameraSpec above;
    above.pitch = 90.0f;
    above.yaw = 0.0f;
    above.fill = 1.0f;
    for (const auto& stage : stages) {
        const std::string picture = "Images/Stage/Thumbnails/" + stage->terrainFile + "-" +
                                    Project::EnumToString(stage->terrainTheme);
        if (!done.insert(picture).second) {
            continue;
        }
        // An empty std::function throws when called, so a caller without a builder is caught here
        // and its stages count as skipped.
        Engine::GameObject* board = boards ? boards(*stage) : nullptr;
        if (!board) {
            log << "capture: skipped " << picture << ": this build has no board builder for "
                << stage->terrainFile << "\n";
            ++result.skipped;
            continue;
        }
        try {
            const Engine::Image image = capture.RenderObject(*board, kStageSize, above);
            // The board belongs to this loop once it is built. It is destroyed as soon as the
            // image exists, and in the handler when rendering throws, so that no board is left
            // over when the next one is set up.
            Engine::GameObject::DestroyImmediate(board);
            result.written += Save(image, root, picture, log) ? 1 : 0;
        } catch (const Engine::Error& fault) {
            Engine::GameObject::DestroyImmediate(board);
            log << "capture: " << picture << ": " << fault.what() << '\n';
            ++result.failed;
        }
    }
}

}  // namespace

std::filesystem::path PictureFile(const std::filesystem::path& assetsRoot, const std::string& resourcePath) {
    return assetsRoot / (resourcePath + ".png");
}

std::vector<CaptureJob> ModelJobs() {
    std::vector<CaptureJob> jobs;
    CameraSpec model;
    // Walking the enum's member list means that a new kind gets a job without a change here, but
    // its name must match the template and picture names.
    for (const auto& member : Project::EnumMembers<Project::TowerKind>::list) {
        const std::string kind(member.name);
        const std::string family(Project::TowerFamilyName(member.value));
        jobs.push_back(
            {{"Prefabs/Game/Tower/TowerView_" + kind, "Prefabs/Game/Tower/Family/TowerView_" + family},
             {"Images/Towers/New/" + kind, "Images/Towers/" + kind},
             kModelSize,
             model});
    }
    for (const auto& member : Project::EnumMembers<Project::EnemyKind>::list) {
        const std::string kind(member.name);
        jobs.push_back(
            {{"Prefabs/Game/Enemy/Models/" + kind}, {"Images/Enemy/Thumbnails/" + kind}, kModelSize, model});
    }
    return jobs;
}

CatalogResult CaptureAll(TemplateCapture& capture, const std::filesystem::path& assetsRoot,
                         const BoardBuilder& boards, std::ostream& log) {
    CatalogResult result;
    for (const PaintedPicture& icon : InterfaceIcons()) {
        // Shipped icons stay: the menus tint some of them as white masks (--icons repaints all).
        if (std::filesystem::exists(PictureFile(assetsRoot, icon.resourcePath))) {
            continue;
        }
        IconCanvas canvas(icon.width, icon.height);
        icon.paint(canvas);
        result.written += Save(canvas.image(), assetsRoot, icon.resourcePath, log) ? 1 : 0;
    }
    for (const CaptureJob& job : ModelJobs()) {
        // One template is picked per job and rendered once, and the same image is saved under
        // every picture path. A tower job can therefore add 2 to the written count.
        const auto found =
            std::find_if(job.templates.begin(), job.templates.end(),
                         [](const std::string& path) { return Engine::Templates::Exists(path); });
        // The message reads the front of both lists, so a job needs at least one template and one
        // picture, as those from ModelJobs have.
        if (found == job.templates.end()) {
            log << "capture: skipped " << job.pictures.front() << ": template " << job.templates.front()
                << " does not exist yet\n";
            ++result.skipped;
            continue;
        }
        try {
            const Engine::Image image = capture.RenderTemplate(*found, job.size, job.camera);
            for (const std::string& picture : job.pictures) {
                result.written += Save(image, assetsRoot, picture, log) ? 1 : 0;
            }
        } catch (const Engine::Error& fault) {
            log << "capture: " << *found << ": " << fault.what() << '\n';
            ++result.failed;
        }
    }
    StageThumbnails(capture, assetsRoot, boards, log, result);
    return result;
}

}  // namespace Capture
