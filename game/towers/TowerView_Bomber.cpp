#include "game/towers/TowerView_Bomber.h"
#include "game/battle/OutcomeRandom.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/battle/GameView.h"
#include "game/battle/SkillView_TomatoBomb.h"
#include "game/data/VectorExtensions.h"

namespace Project {

void TowerView_Bomber::Register() {
    Engine::ComponentRegistry::Register<TowerView_Bomber>(
        "TowerView_Bomber",
        [](TowerView_Bomber& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

// Ignores the enemy: the bomb goes onto a random route tile within reach and waits there.
void TowerView_Bomber::Attack(EnemyView*) {
    const auto tiles = FindTilesAround(Address(), 1.5f * Attributes().radius);
    if (tiles.empty()) {
        return;
    }
    const glm::ivec2 tile =
        tiles[static_cast<size_t>(OutcomeRandom::Range(0, static_cast<int>(tiles.size())))];
    FaceTowards(VectorExtensions::ToVector3InYPlaneScaled(tile));
    After(0.15f, [this, tile] {
        GameView* battle = Battle();
        auto* made = dynamic_cast<SkillView_TomatoBomb*>(&SkillView::Create(SkillKind::TomatoBomb, &Board()));
        if (!made) {
            return;
        }
        SkillView_TomatoBomb& bomb = *made;
        bomb.SetStrength(Attributes().strength);
        bomb.SetFloating(Attributes().special1 > 0);
        bomb.SetAddress(tile);
        bomb.OnGameStageChange(battle->State.Value());
        battle->State
            .Subscribe([handle = Engine::Ref<SkillView_TomatoBomb>(&bomb)](GameState state) {
                if (handle && !handle->disposed()) {
                    handle->OnGameStageChange(state);
                }
            })
            .AddTo(bomb);
        const glm::vec3 landing = bomb.transform().position();
        bomb.transform().SetPosition(transform().position());
        Engine::Tween::Jump(bomb.transform(), landing, 2.0f, 1, 0.3f);
    });
}

}  // namespace Project
