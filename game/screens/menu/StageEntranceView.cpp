/*
 * Shows a stage before battle and launches it at a chosen difficulty. SetContext fills the screen
 * from the context and the recorded results, which decide the medals and the start buttons that
 * can be pressed. Enemy cards are made from the wave setting by way of the master list, so that
 * list is loaded first. A start button leads to StartGameWithDifficulty, which prepares the
 * context's callbacks and hands it to BattleLaunch.
 */
#include "game/screens/menu/StageEntranceView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/data/Master.h"
#include "game/data/ScreenCategory.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/common/BackKey.h"
#include "game/screens/menu/BattleLaunch.h"
#include "game/screens/menu/EnemyDictionaryElementView.h"
#include "game/screens/menu/FooterFactory.h"
#include "game/screens/menu/StageThumbnail.h"
#include "game/screens/menu/TapOnce.h"
#include "game/stages/StageManager.h"

namespace Project {

void StageEntranceView::Bind(StageEntranceView& view, Engine::FieldReader& fields) {
    fields.Read("titleText", view.titleText);
    fields.Read("thumbnail", view.thumbnail);
    fields.Read("thumbnailCard", view.thumbnailCard);
    fields.Read("thumbnailNumber", view.thumbnailNumber);
    fields.Read("startButtons", view.startButtons);
    fields.Read("closeButton", view.closeButton);
    fields.Read("medals", view.medals);
    fields.Read("enemyContainer", view.enemyContainer);
    fields.Read("bossContainer", view.bossContainer);
    fields.Read("enemiesScroller", view.enemiesScroller);
}

StageEntranceView& StageEntranceView::Create() {
    return *Orvane::Core::ScreenLoader::Load<StageEntranceView>(path, tier);
}

// Looks from the hardest difficulty down and stops at the first result, so a result at difficulty
// 2 gives 3 even if the lower ones have none. No result at all gives 0.
int StageEntranceView::MedalCount(const std::string& stageId) {
    if (DataRecorder::GetResult(stageId, 2)) {
        return 3;
    }
    if (DataRecorder::GetResult(stageId, 1)) {
        return 2;
    }
    return DataRecorder::GetResult(stageId, 0) ? 1 : 0;
}

// Collects the start buttons and the close button into one list, so that TapOnce handles them as a
// single group.
std::vector<Engine::Button*> StageEntranceView::Buttons() const {
    std::vector<Engine::Button*> all;
    for (const auto& button : startButtons) {
        all.push_back(button.Get());
    }
    all.push_back(closeButton.Get());
    return all;
}

void StageEntranceView::Close() {
    Orvane::Core::Transitioner::Back();
    Dispose();
}

void StageEntranceView::SetContext(std::shared_ptr<GameContext> context) {
    // Must come before the Bind calls below, as assigning a new TapOnce replaces the one they
    // would have been bound to.
    buttonsOnce = TapOnce(Buttons());
    buttonsOnce.Bind(*closeButton, [this] { Close(); });
    // The back key invokes the close button's own click, so both take the same route, and it does
    // nothing while that button is not interactable.
    BackKey::Push(*this, [this] {
        if (closeButton->IsInteractable()) {
            closeButton->onClick.Invoke();
        }
    });
    titleText->text = context->title;
    FooterFactory::Instantiate(*this, ScreenCategory::Stage);
    const int stageIndex = StageManager::GetStageIndex(context->stageId);
    StageThumbnail::Show(*thumbnail, *thumbnailCard, *thumbnailNumber, *context, stageIndex,
                         Engine::Color(1, 1, 1, 1));
    // Without a result at difficulty 0, the first start button reads "Enter" instead of its usual
    // label.
    if (!DataRecorder::GetResult(context->stageId, 0)) {
        if (auto* label = startButtons[0]->GetComponentInChildren<Engine::Text>()) {
            label->text = "Enter";
        }
    }
    // GetEnemyMaster searches this list, so it has to be filled before the enemy and boss cards
    // are made.
    enemyMasterList = Master::GetEnemyMasters();
    if (context->stageInfo) {
        CreateEnemyListInStage(context->stageInfo->waveSetting);
        SetBoss(context->stageInfo->waveSetting);
    }
    const int earned = MedalCount(context->stageId);
    for (size_t d = 0; d < startButtons.size(); ++d) {
        const int difficulty = static_cast<int>(d);
        // With 0 medals only difficulty 0 is open; with 1 medal difficulties 0 and 1 are; with 2
        // or more, all three of 0 to 2 are.
        startButtons[d]->SetInteractable(difficulty <= earned);
        buttonsOnce.Bind(*startButtons[d],
                         [this, context, difficulty] { StartGameWithDifficulty(context, difficulty); });
    }
    for (size_t d = 0; d < medals.size(); ++d) {
        // Earned medals keep their own colours under plain white; the rest are tinted to a
        // half-transparent black.
        medals[d]->color =
            static_cast<int>(d) < earned ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 0.5f);
    }
}

// Writes the difficulty and both callbacks into the shared context before launching, since the
// battle is started from that same object.
void StageEntranceView::StartGameWithDifficulty(std::shared_ptr<GameContext> context, int difficulty) {
    context->difficulty = difficulty;
    context->exitCallback = [] { Orvane::Core::Transitioner::Back(); };
    // Captures the stage id by value and not the context: a context holding a callback that holds
    // the context would never be freed. Only a successful result is recorded.
    context->resultCallback = [stageId = context->stageId, difficulty](const GameResultData& result) {
        if (result.result) {
            DataRecorder::SetWorldGameResult(stageId, difficulty, 0, DataRecorder::Clock::now(),
                                             result.enemyRecords);
        }
    };
    // The launch callbacks may run after this view is gone, so they hold a Ref and test it before
    // use. The first disposes the screen; the second keeps it and releases the buttons for another
    // tap.
    Engine::Ref<StageEntranceView> self(*this);
    BattleLaunch::Start(
        std::move(context),
        [self] {
            if (self) {
                self->Dispose();
            }
        },
        [self] {
            if (self) {
                self->buttonsOnce.Release();
            }
        });
}

// Gathers the stage's enemy kinds, starting with the common enemy, and takes a kind that appears
// in several groups only once. The boss is left out because SetBoss gives it a container of its
// own.
void StageEntranceView::CreateEnemyListInStage(const WaveSetting& waveSetting) {
    std::vector<EnemyKind> kinds{waveSetting.commonEnemy};
    for (const auto* group : {&waveSetting.highWaveCommonEnemies, &waveSetting.eliteEnemies,
                              &waveSetting.specialEnemies, &waveSetting.terribleEnemies}) {
        for (EnemyKind kind : *group) {
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                kinds.push_back(kind);
            }
        }
    }
    kinds.push_back(waveSetting.miniBoss);
    const auto masters = ConvertedEnemyMasterList(kinds);
    for (const auto& master : masters) {
        CreateEnemyElement(*master, *enemyContainer);
    }
    const int count = static_cast<int>(masters.size());
    // Rounds up to whole pages: 10 enemies give 14 / 5 = 2 pages and 11 give 15 / 5 = 3. An empty
    // list would give 0, so the minimum of 1 applies.
    enemiesScroller->SetPages(std::max(1, (count + enemiesPerPage - 1) / enemiesPerPage));
}

// A boss kind without master data leaves the boss container empty.
void StageEntranceView::SetBoss(const WaveSetting& waveSetting) {
    if (auto master = GetEnemyMaster(waveSetting.boss)) {
        CreateEnemyElement(*master, *bossContainer);
    }
}

std::vector<std::shared_ptr<const EnemyMaster>> StageEntranceView::ConvertedEnemyMasterList(
    const std::vector<EnemyKind>& kinds) const {
    std::vector<std::shared_ptr<const EnemyMaster>> masters;
    for (EnemyKind kind : kinds) {
        // A kind without master data (a stage without a mini boss names None) has no card.
        if (auto master = GetEnemyMaster(kind)) {
            masters.push_back(std::move(master));
        }
    }
    // Sorts by ascending rank; the stable sort keeps enemies of equal rank in the order in which
    // the wave setting named them.
    std::stable_sort(masters.begin(), masters.end(),
                     [](const auto& a, const auto& b) { return a->rank < b->rank; });
    return masters;
}

// Relies on element 0 of the container carrying an EnemyDictionaryElementView, as the result is
// used without a check.
void StageEntranceView::CreateEnemyElement(const EnemyMaster& master,
                                           Orvane::Core::CommonContainer& container) {
    container.InstantiateElement(0).GetComponent<EnemyDictionaryElementView>()->SetEnemy(master);
}

// Returns the first entry of that kind, skipping null entries, or null when there is none; callers
// must test for it.
std::shared_ptr<const EnemyMaster> StageEntranceView::GetEnemyMaster(EnemyKind kind) const {
    for (const auto& master : enemyMasterList) {
        if (master && master->kind == kind) {
            return master;
        }
    }
    return nullptr;
}

}  // namespace Project
