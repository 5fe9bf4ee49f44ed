#include "game/towers/ProjectileView.h"

#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/pool/ReusablePool.h"

namespace Project {

void ProjectileView::Bind(ProjectileView& view, Engine::FieldReader& fields) {
    HittableViewBase::Bind(view, fields);
}

// Paths are made once per key, so a shot costs no string.
ReusableView& ProjectileView::Pop(const std::string& key, Engine::GameObject* parent) {
    static std::unordered_map<std::string, std::string> paths;
    auto found = paths.find(key);
    if (found == paths.end()) {
        found = paths.emplace(key, prefabPrefix + key).first;
    }
    return ReusablePool::Pop(found->second, parent);
}

void ProjectileView::SetTargetPosition(glm::vec3 start, glm::vec3 target, float reach, int penetration,
                                       bool bouncing) {
    startPosition = start;
    targetPosition = target;
    distance = reach;
    poweredDistance = reach * reach;
    bouncingBullet = bouncing;
    transform().SetPosition(start);
    VectorExtensions::LookAtObjectInYPlane(transform(), glm::vec3(target.x, start.y, target.z));
    Reset(penetration);
    OnStart();
}

// Flight and hit test share the fixed step, so a shot's reach and hits do not depend on the game speed.
void ProjectileView::FixedUpdate() {
    if (!IsHandedOut() || !Fly()) {
        return;
    }
    Engine::Collider* collider = nullptr;
    if (EnemyView* enemy = DetectCollision(collider)) {
        ReportHit(*enemy, *collider);
    }
}

}  // namespace Project
