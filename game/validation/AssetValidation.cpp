#include "game/validation/AssetValidation.h"

#include <exception>

#include "engine/audio/SoundLocalAssets.h"
#include "engine/resources/Resources.h"
#include "game/data/DataAssetChecks.h"
#include "game/stages/StageAssetChecks.h"
#include "game/validation/TemplateChecks.h"

namespace Project {

namespace {
// Every key of the sound table must name a clip that exists.
void CheckSoundTable(ValidationReport& report) {
    const std::string path(Engine::SoundLocalAssets::defaultPath);
    try {
        auto table = Engine::SoundLocalAssets::Load();
        if (!table) {
            report.Problem(path, "", "the sound table is missing");
            return;
        }
        for (const auto* list : {&table->MusicLocalFiles(), &table->SoundLocalFiles()}) {
            for (const auto& entry : *list) {
                if (!Engine::Resources::Exists(entry.audioClip, ".wav")) {
                    report.Problem(path, entry.audioName, "clip " + entry.audioClip + " does not exist");
                }
            }
        }
    } catch (const std::exception& fault) {
        report.Problem(path, "", fault.what());
    }
}
}  // namespace

ValidationReport ValidateAllAssets() {
    ValidationReport report;
    CheckDataAssets(report);
    CheckSoundTable(report);
    CheckStageAssets(report);
    CheckTemplates(report);
    return report;
}

}  // namespace Project
