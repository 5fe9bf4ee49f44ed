/*
 * Shows a kind either as its picture or as a coloured card, and supplies the names, numbers and
 * colours that go with it. Callers can pick a path with FirstExisting and a colour with one of the
 * family colour methods, then pass both to Show. Family colours come from hashing the family name
 * into a fixed palette, so no table of kinds has to be kept.
 */
#include "game/screens/menu/DictionaryCard.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/data/TowerFamily.h"

namespace Project {
namespace {

// A warm toy-box palette; families take their colour by name so new kinds get one too.
constexpr std::array<std::string_view, 10> kPalette = {"#E8684A", "#F2A541", "#6CBF5F", "#4FA3C7", "#B57EDC",
                                                       "#E46F9C", "#D9B44A", "#5FB8A6", "#8E9BD8", "#C98A5B"};

// The same name gives the same colour on each call, and two families may share one. "AB" hashes to
// 65 * 31 + 66 = 2081, and 2081 % 10 picks entry 1. Changing the palette's size or order recolours
// existing families.
Engine::Color PaletteColor(std::string_view family) {
    size_t hash = 0;
    for (char letter : family) {
        hash = hash * 31 + static_cast<unsigned char>(letter);
    }
    return Engine::TryParseHtmlString(kPalette[hash % kPalette.size()]).value_or(Engine::Color::white());
}

// "MilkShakeElite" -> "MilkShake": the name up to its second capital, "Boss" names stay whole.
std::string EnemyFamily(const std::string& name) {
    if (name.starts_with("Boss")) {
        return name;
    }
    // Starts at 1 so that the leading capital doesn't end the name. "MilkShakeElite" passes the S
    // at 4, because the head "Milk" is only half a family name, and stops at the E at 9 with
    // "MilkShake".
    for (size_t i = 1; i < name.size(); ++i) {
        const bool upper = name[i] >= 'A' && name[i] <= 'Z';
        const std::string head = name.substr(0, i);
        if (upper && head != "Milk" && head != "Piggy") {
            return head;
        }
    }
    return name;
}

}  // namespace

bool DictionaryCard::showsPicture() const {
    return picture && picture->gameObject().activeSelf();
}

// An empty list gives an empty path, which Show treats as having no picture.
std::string DictionaryCard::FirstExisting(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (Engine::Resources::Exists(path, ".png")) {
            return path;
        }
    }
    return paths.empty() ? std::string() : paths.back();
}

// Picture and card are switched oppositely, so one replaces the other when both are set. The
// sprite is loaded only after the existence check; otherwise the old sprite stays on the hidden
// picture.
void DictionaryCard::Show(const std::string& picturePath, const std::string& name, Engine::Color familyColor,
                          Engine::Color tint) {
    const bool exists = !picturePath.empty() && Engine::Resources::Exists(picturePath, ".png");
    if (picture) {
        picture->gameObject().SetActive(exists);
        if (exists) {
            picture->sprite = Engine::Sprite::Load(picturePath);
            picture->color = tint;
        }
    }
    if (card) {
        card->gameObject().SetActive(!exists);
        card->color = Engine::Multiply(familyColor, tint);
    }
    if (label) {
        label->text = name;
    }
}

std::string DictionaryCard::DefaultFloat(float value, const char* format) {
    // snprintf cuts longer output to 31 characters and the terminator, so a wide format can't
    // overrun the buffer.
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

std::string DictionaryCard::TowerName(TowerKind kind) {
    for (const ITowerMaster* master : Master::GetTowerMasters()) {
        if (master->kind == kind) {
            return master->name;
        }
    }
    return EnumToString(kind);
}

Engine::Color DictionaryCard::TowerFamilyColor(TowerKind kind) {
    return PaletteColor(TowerFamilyName(kind));
}

Engine::Color DictionaryCard::EnemyFamilyColor(EnemyKind kind) {
    return PaletteColor(EnemyFamily(EnumToString(kind)));
}

void DictionaryCard::Bind(DictionaryCard& self, Engine::FieldReader& fields) {
    fields.Read("picture", self.picture);
    fields.Read("card", self.card);
    fields.Read("label", self.label);
}

}  // namespace Project
