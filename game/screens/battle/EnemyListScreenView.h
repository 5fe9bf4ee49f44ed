#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/data/EnemyMaster.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/framework/ui/MovableUI.h"
#include "game/stages/WaveEnemyInfo.h"

namespace Project {

class GameView;

// The balance lab's enemy chooser: every enemy kind on one side, the next wave on the other, each
// entry with its amount and a plus and a minus. The battle reads the list at each wave start.
class EnemyListScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/EnemyListScreenView";
    static constexpr int tier = 5;
    static constexpr float spawnInterval = 0.75f;

    static EnemyListScreenView& Create();

    std::function<void()> CloseAction;
    Engine::Ref<Orvane::Core::MovableUI> background;
    Engine::Ref<Engine::Button> closeButton, clearEnemiesButton;
    Engine::Ref<Orvane::Core::CommonContainer> enemyButtonContainer, nextWaveButtonContainer;

    // The background's arrival.
    Orvane::Core::SimpleSubject& MoveCompleted();
    std::vector<WaveEnemyInfo>& NextWaveEnemies() { return nextWaveEnemies; }
    const std::vector<Engine::Ref<Orvane::Core::CommonListElement>>& NextWaveElements() const {
        return nextWaveElements;
    }

    void Show(GameView& gameView);
    void DisplayView();
    void HideView();
    void AddEnemyToNextWave(const EnemyMaster& master, std::shared_ptr<Engine::Sprite> thumbnail);
    void OnNextWaveElementClicked_Increase(Orvane::Core::CommonListElement& element);
    void OnNextWaveElementClicked_Decrease(Orvane::Core::CommonListElement& element);
    void ChangeNextWaveElementAmountValue(Orvane::Core::CommonListElement& element, int delta);
    // Empties the next wave.
    void Clear();

    void Start() override;
    void Update() override;

    static void Bind(EnemyListScreenView& self, Engine::FieldReader& fields);

private:
    static std::shared_ptr<Engine::Sprite> Thumbnail(EnemyKind kind);
    void ShowAmount(size_t index);
    void AddElement(const EnemyMaster& master, std::shared_ptr<Engine::Sprite> thumbnail);

    std::vector<WaveEnemyInfo> nextWaveEnemies;
    std::vector<Engine::Ref<Orvane::Core::CommonListElement>> nextWaveElements;
    bool shown = false;
};

}  // namespace Project
