/*
 * Shows the next exercise to play and starts its battle. Start reads the best exercise level, then
 * either shows the completed state or displays the exercise and wires the enter button.
 * StartAutomatically may then skip the screen and go straight into battle. Both routes lead to
 * EnterExercise, which attaches the callbacks for the battle's end to the exercise's context and
 * hands it to StartBattle, for the first level by way of a story loading screen.
 */
#include "game/screens/menu/ExerciseEntranceView.h"

#include <algorithm>
#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/progress/DataManager.h"
#include "game/progress/DataRecorder.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/services/ExerciseAnalyticsManager.h"
#include "game/stages/BattleStarter.h"
#include "game/stages/ExserciseGenerator.h"

namespace Project {

namespace {

int ExerciseCount() {
    return static_cast<int>(GameContext::exercises().size());
}

// Adds one picture with its quantity to a container. A missing container or list element drops the
// entry, while a missing image or text drops only that half.
void AddStock(Orvane::Core::CommonContainer* container, const std::string& picture, int quantity) {
    if (!container) {
        return;
    }
    auto* element = container->InstantiateElement(0).GetComponent<Orvane::Core::CommonListElement>();
    if (!element) {
        return;
    }
    if (auto* image = element->image()) {
        image->sprite = Engine::Sprite::Load(picture);
    }
    if (auto* text = element->text()) {
        text->text = std::to_string(quantity);
    }
}

// World stages the player has a saved record of.
bool HasPlayedWorldStages() {
    // The scan stops at the first listed stage that has a record; records whose stage is not in
    // GameContext::List() do not count.
    const auto& records = DataManager<LocalData>::Data().stageRecords;
    for (const auto& stage : GameContext::List()) {
        if (std::any_of(records.begin(), records.end(),
                        [&stage](const auto& record) { return record.stageId == stage->stageId; })) {
            return true;
        }
    }
    return false;
}

}  // namespace

ExerciseEntranceView& ExerciseEntranceView::Create() {
    return *Orvane::Core::ScreenLoader::Load<ExerciseEntranceView>(path, sortTier);
}

void ExerciseEntranceView::Bind(ExerciseEntranceView& self, Engine::FieldReader& fields) {
    fields.Read("rawImage", self.rawImage);
    fields.Read("towerContainer", self.towerContainer);
    fields.Read("skillContainer", self.skillContainer);
    fields.Read("enterButton", self.enterButton);
    fields.Read("title", self.title);
    fields.Read("entranceUI", self.entranceUI);
    fields.Read("completedText", self.completedText);
}

std::shared_ptr<GameContext> ExerciseEntranceView::GetGameContext(int level) {
    return ExserciseGenerator::GetExercise(level);
}

bool ExerciseEntranceView::completed() const {
    // Levels count from zero: with 10 exercises, 0 to 9 can be played and 10 means all are done.
    return currentLevel >= ExerciseCount();
}

void ExerciseEntranceView::Start() {
    currentLevel = DataRecorder::GetBestExerciseLevel();
    if (attachFooter) {
        attachFooter(*this, ScreenCategory::Exercise);
    }
    // Past the list the generator would wrap round and rewrite a shared exercise; nothing is shown.
    if (completed()) {
        if (entranceUI) {
            entranceUI->SetActive(false);
        }
        if (completedText) {
            completedText->SetActive(true);
        }
        return;
    }
    if (completedText) {
        completedText->SetActive(false);
    }
    ShowExercise(*GetGameContext(currentLevel));
    if (enterButton) {
        enterButton->onClick.AddListener([this] {
            // A double tap starts one battle.
            if (entering) {
                return;
            }
            entering = true;
            enterButton->interactable = false;
            // The level is the one read in Start, so the battle matches the exercise on display.
            EnterExercise(currentLevel);
            Dispose();
        });
    }
    // Comes last because it may dispose the view, after which nothing here should touch it.
    StartAutomatically();
}

void ExerciseEntranceView::ShowExercise(const GameContext& exercise) {
    if (title) {
        title->text = exercise.title;
    }
    if (rawImage) {
        rawImage->texture = Engine::Texture::Load("Images/Stage/Thumbnails/" + exercise.terrainFile + "-" +
                                                  EnumToString(exercise.terrainTheme));
    }
    for (const auto& stock : exercise.availableTowers) {
        // The stocked kind is resolved through its tower master, and the master's kind names the
        // picture.
        const auto kind = Master::GetITowerMaster(stock.towerKind).kind;
        AddStock(towerContainer.Get(), "Images/Towers/New/" + EnumToString(kind), stock.quantity);
    }
    for (const auto& skill : exercise.skills) {
        AddStock(skillContainer.Get(), "Images/Skills/" + EnumToString(skill.skillKind), skill.quantity);
    }
}

void ExerciseEntranceView::StartAutomatically() {
    const int level = DataRecorder::GetBestExerciseLevel();
    // Only real mode, with tutorials not skipped and no world stage on record, goes further; any
    // other player stays on the normal screen.
    if (!DataManager<LocalData>::IsRealMode() || DataManager<DebugData>::Data().skipTutotials ||
        HasPlayedWorldStages()) {
        return;
    }
    // If automaticLevels were 3, levels 0 to 2 would start at once, level 3 would bring the
    // one-time welcome, and later levels would do nothing here.
    if (level < automaticLevels) {
        // Set before anything else so that a click on the enter button cannot start a second
        // battle.
        entering = true;
        Dispose();
        // The level is a local copy and EnterExercise uses no member of the view, so it can run
        // after Dispose.
        EnterExercise(level);
    } else if (level == automaticLevels && !DataRecorder::CheckExperiencedOneTiemEvent(welcomeEvent)) {
        if (showWelcomeGuide) {
            showWelcomeGuide();
        }
        DataRecorder::SetExperiencedOneTimeEvnet(welcomeEvent);
        // Saved now: a quit before the next save would show the guide again.
        DataManager<LocalData>::Save();
    }
}

void ExerciseEntranceView::EnterExercise(int level) {
    auto context = GetGameContext(level);
    context->analyticsManager = std::make_shared<ExerciseAnalyticsManager>(level);
    // The automatic levels return through BattleStarter::Back instead of chaining to the next
    // exercise.
    if (level < automaticLevels) {
        context->nextCallback = [] { BattleStarter::Back(); };
    } else {
        context->exitCallback = [] { BattleStarter::Back(); };
        // Cleared first so that the last exercise offers no next step, even if the context already
        // carried a callback.
        context->nextCallback = nullptr;
        // With 10 exercises, level 8 leads on to 9, and level 9 has no successor.
        if (level < ExerciseCount() - 1) {
            context->nextCallback = [level] { EnterExercise(level + 1); };
        }
    }
    context->resultCallback = [level](const GameResultData& result) {
        // Only a true result is stored, under the level captured when the battle was set up.
        if (result.result) {
            DataRecorder::SetExerciseResult(level, result.enemyRecords);
        }
    };
    // The loading screen belongs to level 0 alone; if its template does not exist, the battle
    // starts directly.
    if (level != 0 || !Engine::Templates::Exists(storyLoadingPath)) {
        StartBattle(context);
        return;
    }
    // The story's loading screen stays up for a fixed time of its own, whatever the time scale.
    auto* canvas = Orvane::Core::ScreenLoader::Load<Engine::Canvas>(storyLoadingPath, storyLoadingTier);
    // Kept as a Ref so that the delayed callback can test whether the screen is still there.
    Engine::Ref<Engine::GameObject> screen = &canvas->gameObject();
    Engine::Tween::DelayedCall(
        storyLoadingSeconds,
        [screen, context] {
            if (screen) {
                // A screen with a view is closed through Dispose; without one, its object is
                // destroyed directly.
                if (auto* view = screen->GetComponent<Orvane::Core::AbstractView>()) {
                    view->Dispose();
                } else {
                    Engine::GameObject::Destroy(screen.Get());
                }
            }
            // Runs even if the screen has already gone; the captured shared pointer keeps the
            // context alive through the delay.
            StartBattle(context);
        },
        true);
}

void ExerciseEntranceView::StartBattle(const std::shared_ptr<GameContext>& context) {
    BattleStarter::Start({context, true, {}});
}

}  // namespace Project
