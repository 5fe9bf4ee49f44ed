/*
 * Works out which pictures the game's records and templates name, and reports those with no .png
 * under the resource root. CheckNamedPictures first walks the enemy, unit, skill and stage
 * records, building each path from a fixed folder and the record's own names. It then has
 * CheckTemplatePictures search the template files, where PicturesIn collects the paths.
 */
#include "game/validation/PictureChecks.h"

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/data/SkillKind.h"
#include "game/stages/GameContext.h"

namespace Project {

namespace {

bool Exists(const std::string& picture) {
    return Engine::Resources::Exists(picture, ".png");
}

void Require(ValidationReport& report, const std::string& picture, const std::string& namedBy) {
    if (!Exists(picture)) {
        report.Problem(picture, namedBy, "the picture is missing (tools/capture makes it)");
    }
}

// Texts under keys that name pictures ("sprite", "texture", ...), anywhere in a template.
void PicturesIn(const nlohmann::ordered_json& node, std::set<std::string>& out) {
    static const std::set<std::string> keys{"sprite", "texture", "backgroundSprite", "fillSprite",
                                            "arrowSprites"};
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // A text under one of these keys is taken whole, and a list gives up its texts. A key
            // holding anything else, such as an object, is searched further like the rest of the
            // template.
            if (keys.count(key) && value.is_string()) {
                out.insert(value.get<std::string>());
            } else if (keys.count(key) && value.is_array()) {
                for (const auto& item : value) {
                    if (item.is_string()) {
                        out.insert(item.get<std::string>());
                    }
                }
            } else {
                PicturesIn(value, out);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) {
            PicturesIn(item, out);
        }
    }
}

void CheckTemplatePictures(ValidationReport& report) {
    const std::filesystem::path folder = Engine::Resources::Root() / "Prefabs";
    std::error_code ec;
    std::set<std::string> files;
    // The error code overloads keep a missing folder from throwing: the loop ends at once and no
    // template is looked at.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") {
            // The set sorts the files, so the report does not depend on the order the file system
            // lists them in.
            files.insert(it->path().string());
        }
    }
    for (const auto& file : files) {
        auto relative = std::filesystem::path(file).lexically_relative(Engine::Resources::Root());
        // Turns "Prefabs/World/TownView.json" into "Prefabs/World/TownView", the form LoadJson
        // takes and the name shown in the report.
        relative.replace_extension();
        const auto json = Engine::Resources::LoadJson(relative.generic_string());
        if (!json) {
            continue;  // unreadable templates are the template check's to report
        }
        // A set per template reports a missing picture once, however often that template names it.
        std::set<std::string> pictures;
        PicturesIn(*json, pictures);
        for (const auto& picture : pictures) {
            Require(report, picture, relative.generic_string());
        }
    }
}

}  // namespace

void CheckNamedPictures(ValidationReport& report) {
    // The first exception skips the record groups still to come, but the template pictures are
    // checked regardless, as that call stands outside the block.
    try {
        for (const auto& enemy : Master::GetEnemyMasters()) {
            Require(report, "Images/Enemy/Thumbnails/" + EnumToString(enemy->kind), "enemy master");
        }
        // Nothing else in validation loads the unit records.
        if (Master::GetTowerMasters().empty()) {
            Master::LoadTowerMasterDataset();
        }
        for (const ITowerMaster* unit : Master::GetTowerMasters()) {
            const std::string kind = EnumToString(unit->kind);
            // Looks in the first folder without reporting. When both folders lack the picture, the
            // report names the path in the second.
            if (!Exists("Images/Towers/New/" + kind)) {
                Require(report, "Images/Towers/" + kind, "unit master " + kind);
            }
        }
        for (const auto& skill : EnumMembers<SkillKind>::list) {
            Require(report, "Images/Skills/" + std::string(skill.name), "skill");
        }
        // This is a copy, so adding the exercises leaves the game's own stage list as it was.
        auto stages = GameContext::GetList();
        stages.insert(stages.end(), GameContext::exercises().begin(), GameContext::exercises().end());
        for (const auto& stage : stages) {
            // A terrain file "A" with theme "B" needs "Images/Stage/Thumbnails/A-B". A stage
            // without an id is reported by its title.
            Require(report,
                    "Images/Stage/Thumbnails/" + stage->terrainFile + "-" + EnumToString(stage->terrainTheme),
                    stage->stageId.empty() ? stage->title : stage->stageId);
        }
    } catch (const std::exception& fault) {
        report.Problem("Data", "",
                       std::string("the records naming pictures could not be read: ") + fault.what());
    }
    CheckTemplatePictures(report);
}

}  // namespace Project
