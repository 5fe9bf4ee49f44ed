/*
 * Gathers the faults of six asset checks into one report. The sound table and the fonts are
 * checked here; the data, stage, template and picture checks are called from their own modules.
 * Each check receives the same report and adds to it.
 */
#include "game/validation/AssetValidation.h"

#include <exception>

#include "engine/audio/SoundLocalAssets.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/DataAssetChecks.h"
#include "game/stages/StageAssetChecks.h"
#include "game/validation/PictureChecks.h"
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
        // Walks both lists through pointers, so neither is copied.
        for (const auto* list : {&table->MusicLocalFiles(), &table->SoundLocalFiles()}) {
            for (const auto& entry : *list) {
                if (!Engine::Resources::Exists(entry.audioClip, ".wav")) {
                    report.Problem(path, entry.audioName, "clip " + entry.audioClip + " does not exist");
                }
            }
        }
    } catch (const std::exception& fault) {
        // A table that fails to load becomes an entry in the report, so the checks after this one
        // still run.
        report.Problem(path, "", fault.what());
    }
}

// The build copies the interface's fonts into the asset folder; without them no text draws.
void CheckFonts(ValidationReport& report) {
    using Style = Engine::Text::FontStyle;
    for (Style style : {Style::Normal, Style::Bold, Style::Italic, Style::BoldAndItalic}) {
        const std::string& font = Engine::Text::StyleFont(style);
        // The test is made per style, so a file shared by two styles would be reported twice.
        if (!Engine::Resources::Exists(font, ".ttf")) {
            report.Problem(font, "", "the font is missing (configuring with CMake copies it in)");
        }
    }
}
}  // namespace

ValidationReport ValidateAllAssets() {
    ValidationReport report;
    CheckDataAssets(report);
    CheckSoundTable(report);
    CheckStageAssets(report);
    CheckFonts(report);
    // Builds real objects from the templates, so whoever calls ValidateAllAssets must have
    // registered the component types beforehand.
    CheckTemplates(report);
    CheckNamedPictures(report);
    return report;
}

}  // namespace Project
