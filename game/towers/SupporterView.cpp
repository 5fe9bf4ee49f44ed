/*
 * Prepares a supporter in two steps: SetMaster stores the record, then SetData gives the data,
 * battle and place.
 */
#include "game/towers/SupporterView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace Project {

void SupporterView::SetMaster(const ITowerMaster& record, Engine::GameObject*) {
    gameObject().VisitDescendants(true,
                                  [](Engine::GameObject& object) { object.layer = Engine::Layers::Tower; });
    masterRecord = &record;
    // Null when the record is not a supporter's, so users of supporterMaster test it first;
    // masterRecord is set either way.
    supporterMaster = dynamic_cast<const SupporterMaster*>(&record);
}

void SupporterView::SetData(std::shared_ptr<DeployableData> towerData, GameView& battle, glm::ivec2 at,
                            glm::vec3 position) {
    data = std::move(towerData);
    gameView = &battle;
    address = at;
    transform().SetPosition(position);
}

}  // namespace Project
