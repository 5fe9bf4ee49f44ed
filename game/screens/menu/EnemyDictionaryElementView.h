#pragma once

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/menu/DictionaryCard.h"

namespace Project {

// One enemy of the enemy dictionary: its picture (a silhouette until met), name and rank stars.
class EnemyDictionaryElementView : public Orvane::Core::AbstractView {
public:
    Engine::Ref<DictionaryCard> Thumbnail;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Orvane::Core::CommonContainer> starContainer;
    Engine::Ref<Engine::Button> Button;

    // Replaces the stars of `container` (element template 0 is a star) by `count` stars of `color`.
    static void FillStars(Orvane::Core::CommonContainer& container, int count, Engine::Color color);

    static void Bind(EnemyDictionaryElementView& self, Engine::FieldReader& fields);
};

}  // namespace Project
