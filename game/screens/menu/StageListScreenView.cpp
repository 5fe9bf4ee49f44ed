/*
 * Shows the stages of one category as a grid of cards and starts a battle from an open one. Awake
 * wires the buttons and works out how far the player may go; SetContext then settles the unlock
 * override and draws the last shown category through ShowList. Awake must have run before that,
 * because ShowList and AddCard read categoryButtons and maxStageIndex. The world map button and
 * the cards share the group in leave, so one way out of the screen blocks the others.
 */
#include "game/screens/menu/StageListScreenView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/ScreenCategory.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataManager.h"
#include "game/progress/DataRecorder.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/screens/common/BackKey.h"
#include "game/screens/common/PopupFactory.h"
#include "game/screens/menu/BattleLaunch.h"
#include "game/screens/menu/FooterFactory.h"
#include "game/screens/menu/NavigatorFactory.h"
#include "game/screens/menu/StageListElementView.h"
#include "game/screens/menu/StageThumbnail.h"
#include "game/screens/menu/TapOnce.h"
#include "game/screens/menu/WorldMapScreenFactory.h"
#include "game/stages/ChallengeContextBuilder.h"
#include "game/stages/StageManager.h"

namespace Project {

void StageListScreenView::Bind(StageListScreenView& view, Engine::FieldReader& fields) {
    fields.Read("beginnerButton", view.beginnerButton);
    fields.Read("intermediateButton", view.intermediateButton);
    fields.Read("expertButton", view.expertButton);
    fields.Read("stageContainer", view.stageContainer);
    fields.Read("activeCategoryColor", view.activeCategoryColor);
    fields.Read("otherCategoryColor", view.otherCategoryColor);
    fields.Read("lockedTextColor", view.lockedTextColor);
    fields.Read("lockedImageColor", view.lockedImageColor);
    fields.Read("worldMapButton", view.worldMapButton);
}

StageListScreenView& StageListScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<StageListScreenView>(path, tier);
}

void StageListScreenView::Awake() {
    DataManager<LocalData>::Data().player.stageListMode = true;
    DataManager<LocalData>::Save();
    NavigatorFactory::Instantiate(*this).SetTitle("World", Engine::TextAnchor::MiddleLeft);
    beginnerButton->button->onClick.AddListener([this] { ShowList(StageCategory::Beginner); });
    intermediateButton->button->onClick.AddListener([this] { ShowList(StageCategory::Intermediate); });
    expertButton->button->onClick.AddListener([this] { ShowList(StageCategory::Expert); });
    // The new group must be assigned before Bind: the listener keeps only a weak link to the
    // group's state, so a group replaced later would leave the button dead.
    leave = TapOnce({worldMapButton.Get()});
    leave.Bind(*worldMapButton, [this] { GoToWorldMap(); });
    // The back key goes through the button, so it does nothing once the group is taken and the
    // button is switched off.
    BackKey::Push(*this, [this] {
        if (worldMapButton->IsInteractable()) {
            worldMapButton->onClick.Invoke();
        }
    });
    categoryButtons = {{StageCategory::Beginner, beginnerButton.Get()},
                       {StageCategory::Intermediate, intermediateButton.Get()},
                       {StageCategory::Expert, expertButton.Get()}};
    // Starting from 0 keeps the result valid for a player with no records.
    int furthest = 0;
    for (const auto& record : DataManager<LocalData>::Data().stageRecords) {
        furthest = std::max(furthest, StageManager::GetStageIndex(record.stageId));
    }
    // Opens three stages beyond the furthest recorded one: with no records indices 0 to 3 are
    // open, with a record at index 5 everything up to 8.
    maxStageIndex = furthest + 3;
    FooterFactory::Instantiate(*this, ScreenCategory::Stage);
}

void StageListScreenView::SetContext(bool backdoorValue) {
    // Either the caller or the debug setting can open every stage, so this must be settled before
    // the cards are built.
    backdoor = backdoorValue || DataManager<DebugData>::Data().unlockAllStages;
    ShowList(stageCategory);
}

void StageListScreenView::GoToWorldMap() {
    WorldMapScreenFactory::Instantiate(false, false, 1);
    Dispose();
}

void StageListScreenView::ShowList(StageCategory category) {
    stageCategory = category;
    // Tab taps call this again on the same container, so the old rows go first.
    stageContainer->Clear();
    Orvane::Core::CommonContainer* row = nullptr;
    int k = 0;
    for (const auto& stage : GameContext::List()) {
        if (stage->category != category) {
            continue;
        }
        // A new row begins at k = 0, 4, 8 and so on, which also means row is set before the first
        // AddCard.
        if (k % cardsPerRow == 0) {
            row = stageContainer->InstantiateElement(0).GetComponent<Orvane::Core::CommonContainer>();
        }
        AddCard(*row, stage);
        ++k;
    }
    // Fills the last row with blank elements: 6 stages leave k at 6, so two blanks are added. An
    // empty category has no row and a full row needs none.
    for (; row && k % cardsPerRow != 0; ++k) {
        row->InstantiateElement(1);
    }
    for (const auto& [tabCategory, tab] : categoryButtons) {
        const bool shown = tabCategory == category;
        tab->background->color = shown ? activeCategoryColor : otherCategoryColor;
        tab->transform().SetLocalScale({1.0f, shown ? 1.0f : 0.8f, 1.0f});
    }
}

void StageListScreenView::AddCard(Orvane::Core::CommonContainer& row,
                                  const std::shared_ptr<GameContext>& stage) {
    auto& card = *row.InstantiateElement(0).GetComponent<StageListElementView>();
    const int stageIndex = StageManager::GetStageIndex(stage->stageId);
    // A stage with the result that lights its first medal stays open whatever its index.
    const bool available =
        DataRecorder::GetResult(stage->stageId, 0) || backdoor || maxStageIndex >= stageIndex;
    card.titleText->text = stage->title;
    card.titleText->color = available ? Engine::Color(1, 1, 1, 1) : lockedTextColor;
    for (size_t d = 0; d < card.medals.size(); ++d) {
        card.medals[d]->SetActive(DataRecorder::GetResult(stage->stageId, static_cast<int>(d)));
    }
    StageThumbnail::Show(*card.rawImage, *card.card, *card.numberText, *stage, stageIndex,
                         available ? Engine::Color(1, 1, 1, 1) : lockedImageColor);
    card.lockIcon->SetActive(!available);
    // Must follow StageThumbnail::Show, which switches the number on for a stage without a
    // picture.
    if (!available) {
        // The lock takes the number's place.
        card.numberText->gameObject().SetActive(false);
    }
    // Locked cards get a listener too, so that a tap explains the lock. The lambda holds its own
    // copy of the stage pointer, as the parameter is only a reference.
    card.enterButton->onClick.AddListener([this, available, stageIndex, stage] {
        if (!available) {
            PopupFactory::Instantiate(PopupContext().SetText(lockedMessage).SetCloseButton(nullptr), false);
            return;
        }
        StartStage(stageIndex, stage);
    });
}

void StageListScreenView::StartStage(int stageIndex, std::shared_ptr<GameContext> stage) {
    // The first open card tapped wins; the list takes no second start.
    if (!leave.Take()) {
        return;
    }
    ChallengeContextBuilder::Build(stageIndex, stage);
    // The callbacks test this reference before use instead of capturing a bare this. One closes
    // the list; the other gives the group back so that a card can be tapped again.
    Engine::Ref<StageListScreenView> self(*this);
    BattleLaunch::Start(
        std::move(stage),
        [self] {
            if (self) {
                self->Dispose();
            }
        },
        [self] {
            if (self) {
                self->leave.Release();
            }
        });
}

}  // namespace Project
