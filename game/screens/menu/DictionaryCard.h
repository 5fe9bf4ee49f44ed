#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/EnemyKind.h"
#include "game/data/TowerKind.h"

namespace Project {

// The picture of a unit or enemy kind. Until the picture exists at its path, a framed card in the
// kind's family colour with the kind's name stands in, so the picture shows up once it is added.
class DictionaryCard : public Engine::Component {
public:
    Engine::Ref<Engine::UIImage> picture;
    Engine::Ref<Engine::UIImage> card;
    Engine::Ref<Engine::Text> label;

    // `tint` multiplies the picture or the card (white: as is; black: a silhouette).
    void Show(const std::string& picturePath, const std::string& name, Engine::Color familyColor,
              Engine::Color tint);
    // The first of the paths that has a picture; the last one when none has.
    static std::string FirstExisting(const std::vector<std::string>& paths);
    bool showsPicture() const;

    // The master's name; the kind's own name when the data has no record of it.
    static std::string TowerName(TowerKind kind);
    // A number as the dictionaries show it: shortest form by default ("0.6", "12").
    static std::string DefaultFloat(float value, const char* format = "%g");
    static Engine::Color TowerFamilyColor(TowerKind kind);
    static Engine::Color EnemyFamilyColor(EnemyKind kind);

    static void Bind(DictionaryCard& self, Engine::FieldReader& fields);
};

}  // namespace Project
