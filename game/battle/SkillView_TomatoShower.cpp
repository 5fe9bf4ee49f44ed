/*
 * Runs a timed area effect with two separate loops. The fixed step ages the shower, ends it, and
 * rolls for damage on the enemies inside a sphere; the frame update only animates falling drops,
 * so what is drawn has no influence on who is hurt. Leaving the wave also ends the shower, and
 * both loops stand still once it is disposed.
 */
#include "game/battle/SkillView_TomatoShower.h"
#include "game/data/OutcomeRandom.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EnemyView.h"

namespace Project {

void SkillView_TomatoShower::Register() {
    Engine::ComponentRegistry::Register<SkillView_TomatoShower>("SkillView_TomatoShower",
                                                                &SkillView_TomatoShower::Bind);
}

void SkillView_TomatoShower::Bind(SkillView_TomatoShower& view, Engine::FieldReader& fields) {
    fields.Read("dropPrefab", view.dropPrefab);
}

void SkillView_TomatoShower::SetAddress(glm::ivec2 address) {
    transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(address));
}

// Any state other than Wave ends the shower, even if its lifetime has not run out.
void SkillView_TomatoShower::OnGameStageChange(GameState state) {
    if (state != GameState::Wave) {
        Dispose();
    }
}

void SkillView_TomatoShower::FixedUpdate() {
    if (disposed()) {
        return;
    }
    age += Engine::Time::fixedDeltaTime;
    if (age > lifetime) {
        Dispose();
        return;
    }
    const glm::vec3 centre = transform().position();
    // Physics fills the member list on the Enemy layer, so the loop below sees the result of this
    // step's query.
    Engine::Physics::OverlapSphere(centre, reach, overlaps, Engine::LayerMask::Bit(Engine::Layers::Enemy));
    for (Engine::Collider* collider : overlaps) {
        auto* enemy = collider->gameObject().GetComponent<EnemyView>();
        // The roll comes last, so inactive enemies use up no OutcomeRandom value; reordering these
        // tests would change the sequence of outcomes.
        if (enemy && enemy->IsActive() && OutcomeRandom::Value() < chance) {
            enemy->TakePhysicalDamage(impact, AttackKind::Normal, centre, nullptr,
                                      Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), false, false);
        }
    }
}

// The drops only show the rain; the hits above do not depend on them.
void SkillView_TomatoShower::Update() {
    if (disposed() || dropPrefab.empty()) {
        return;
    }
    // One drop is added per frame until there are 30, so the rain builds up gradually. Drops are
    // children of the shower and placed in its local space.
    if (static_cast<int>(drops.size()) < maxDrops) {
        Engine::GameObject& drop = Engine::Templates::Instantiate(dropPrefab, &gameObject());
        drop.transform().SetLocalPosition(glm::vec3(Engine::Random::Range(-0.3f, 0.3f),
                                                    static_cast<float>(Engine::Random::Range(5, 10)),
                                                    Engine::Random::Range(-0.3f, 0.3f)));
        drops.emplace_back(&drop.transform());
    }
    for (auto& drop : drops) {
        if (drop) {
            glm::vec3 at = drop->localPosition();
            // A drop falls one unit per frame and wraps once it is below zero: from 0 it goes to
            // -1, and the next frame gives -1 + 10 - 1 = 8.
            at.y = (at.y < 0.0f ? at.y + 10.0f : at.y) - 1.0f;
            drop->SetLocalPosition(at);
        }
    }
}

}  // namespace Project
