#pragma once

#include <memory>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/EnemyKind.h"
#include "game/data/EnemyMaster.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/menu/StageEntranceEnemiesScroller.h"
#include "game/screens/menu/TapOnce.h"
#include "game/stages/GameContext.h"
#include "game/stages/WaveSetting.h"

namespace Project {

// One stage before its battle: picture, enemies by page, boss, medals and a start button per
// difficulty, of which only the next one not yet cleared and those below it can be pressed.
class StageEntranceView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/StageEntrance/StageEntranceView";
    static constexpr int tier = 6;
    static constexpr int enemiesPerPage = 5;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::RawImage> thumbnail;
    // Shown in place of the picture until it is captured.
    Engine::Ref<Engine::UIImage> thumbnailCard;
    Engine::Ref<Engine::Text> thumbnailNumber;
    std::vector<Engine::Ref<Engine::Button>> startButtons;
    Engine::Ref<Engine::Button> closeButton;
    std::vector<Engine::Ref<Engine::UIImage>> medals;
    Engine::Ref<Orvane::Core::CommonContainer> enemyContainer;
    Engine::Ref<Orvane::Core::CommonContainer> bossContainer;
    Engine::Ref<StageEntranceEnemiesScroller> enemiesScroller;
    std::vector<std::shared_ptr<const EnemyMaster>> enemyMasterList;

    static StageEntranceView& Create();
    void SetContext(std::shared_ptr<GameContext> context);
    void StartGameWithDifficulty(std::shared_ptr<GameContext> context, int difficulty);
    void CreateEnemyListInStage(const WaveSetting& waveSetting);
    void SetBoss(const WaveSetting& waveSetting);
    std::vector<std::shared_ptr<const EnemyMaster>> ConvertedEnemyMasterList(
        const std::vector<EnemyKind>& kinds) const;
    void CreateEnemyElement(const EnemyMaster& master, Orvane::Core::CommonContainer& container);
    std::shared_ptr<const EnemyMaster> GetEnemyMaster(EnemyKind kind) const;
    // Difficulties 0 to this one may be started.
    static int MedalCount(const std::string& stageId);

    static void Bind(StageEntranceView& view, Engine::FieldReader& fields);

private:
    void Close();
    std::vector<Engine::Button*> Buttons() const;

    TapOnce buttonsOnce;
};

}  // namespace Project
