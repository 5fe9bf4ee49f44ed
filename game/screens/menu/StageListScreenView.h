#pragma once

#include <map>

#include "engine/core/Color.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/data/StageCategory.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/menu/StageCategoryButton.h"
#include "game/screens/menu/TapOnce.h"
#include "game/stages/GameContext.h"

namespace Project {

// The stages of one category as rows of four cards; an open card starts its battle directly.
class StageListScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/StageList/StageListScreenView";
    static constexpr int tier = 3;
    static constexpr int cardsPerRow = 4;
    static constexpr const char* lockedMessage = "Complete more stages to unlock this stage!";

    // The category shown last; kept for the next visit.
    static inline StageCategory stageCategory = StageCategory::Beginner;

    Engine::Ref<StageCategoryButton> beginnerButton;
    Engine::Ref<StageCategoryButton> intermediateButton;
    Engine::Ref<StageCategoryButton> expertButton;
    Engine::Ref<Orvane::Core::CommonContainer> stageContainer;
    Engine::Color activeCategoryColor{1, 1, 1, 1};
    Engine::Color otherCategoryColor{0.8f, 0.8f, 0.8f, 1};
    Engine::Color lockedTextColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color lockedImageColor{0.4f, 0.4f, 0.4f, 1};
    Engine::Ref<Engine::Button> worldMapButton;
    std::map<StageCategory, StageCategoryButton*> categoryButtons;
    bool backdoor = false;
    int maxStageIndex = 0;

    static StageListScreenView& Create();
    void SetContext(bool backdoorValue);
    void ShowList(StageCategory category);
    void GoToWorldMap();

    void Awake() override;

    static void Bind(StageListScreenView& view, Engine::FieldReader& fields);

private:
    void AddCard(Orvane::Core::CommonContainer& row, const std::shared_ptr<GameContext>& stage);
    void StartStage(int stageIndex, std::shared_ptr<GameContext> stage);

    // The world map button and the open cards: one start per visit.
    TapOnce leave;
};

}  // namespace Project
