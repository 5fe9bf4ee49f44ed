/*
 * Declares the screen that presents one enemy's data and lets the player walk through the known
 * ones. SetContext must follow Create, because it fills the list and the position that the button
 * steps rely on. Bind supplies the widget references by field name.
 */
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/EnemyKind.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/menu/DictionaryCard.h"

namespace Project {

// One known enemy: speed, traits, tolerances and how to beat it; steps through the known enemies.
class EnemyDetailScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* kPath = "Prefabs/Screens/EnemyDetail/EnemyDetailScreenView";
    static constexpr int kTier = 4;

    Engine::Ref<DictionaryCard> thumbnail;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> speedText;
    Engine::Ref<Engine::Text> attributeText;
    Engine::Ref<Engine::Text> resistanceText;
    Engine::Ref<Engine::Text> countersText;
    Engine::Ref<Orvane::Core::CommonContainer> rankStarContainer;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> prevButton;
    Engine::Ref<Engine::Button> closeButton;
    // Rebuilt by each SetContext in the order KnownEnemies returns, which is the order the buttons
    // follow.
    std::vector<EnemyKind> enemyKinds;
    // Position in enemyKinds of the enemy on show; it is -1 until SetContext looks one up.
    int index = -1;

    static EnemyDetailScreenView* Create();
    void SetContext(EnemyKind kind);
    // Moves by direction, wrapping at the ends, and redraws; 0 redraws the current entry.
    void Change(int direction);

    void Start() override;
    static void Bind(EnemyDetailScreenView& self, Engine::FieldReader& fields);

private:
    // Replaces the stars (element template 0) by `count` stars of `color`.
    static void FillStars(Orvane::Core::CommonContainer& container, int count, Engine::Color color);
};

}  // namespace Project
