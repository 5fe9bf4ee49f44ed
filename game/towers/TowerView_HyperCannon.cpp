/*
 * Runs a tower that stores charge between shots. While isStartWave is set, WaveStep raises _delay
 * from 0 to 1, and it turns container towards the held enemy. Attack keeps or picks that enemy,
 * fires a beam once _delay is full and starts the next charge. GetReady opens the charging,
 * OnWaveEnd stops it, and Update mirrors the charge in the gauge.
 */
#include "game/towers/TowerView_HyperCannon.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/SoundManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/HitterView.h"

namespace Project {

void TowerView_HyperCannon::Register() {
    Engine::ComponentRegistry::Register<TowerView_HyperCannon>("TowerView_HyperCannon",
                                                               &TowerView_HyperCannon::Bind);
}

void TowerView_HyperCannon::Bind(TowerView_HyperCannon& view, Engine::FieldReader& fields) {
    TowerView::Bind(view, fields);
    fields.Read("_rotateSpeed", view._rotateSpeed);
    fields.Read("gauge", view.gauge);
    fields.Read("gaugeFill", view.gaugeFill);
}

void TowerView_HyperCannon::Update() {
    TowerView::Update();
    if (gauge) {
        gauge->SetActive(IsHandedOut() && isStartWave);
    }
    if (gaugeFill) {
        // The floor keeps the scale above zero when the charge is empty, since a zero scale cannot
        // be inverted.
        gaugeFill->SetLocalScale(glm::vec3(std::max(_delay, 0.001f), 1.0f, 1.0f));
    }
}

// A pooled cannon would otherwise come back with the charge and the locked enemy of its last use.
void TowerView_HyperCannon::OnReuse() {
    TowerView::OnReuse();
    _delay = 0.0f;
    _isShooting = false;
    isStartWave = false;
    _enemyView.Reset();
}

float TowerView_HyperCannon::ChargeSeconds() const {
    // The buff counts as seconds off a base of ten: 4 gives 6 s, while 9.8 is held at 0.5 s. The
    // floor also keeps the divisor in WaveStep above zero.
    return std::max(10.0f - BuffAttackSpeed(), minimumChargeSeconds);
}

void TowerView_HyperCannon::StartCharge() {
    isStartWave = true;
    _delay = 0.0f;
}

void TowerView_HyperCannon::GetReady() {
    CheckDancerBuffValue();
    StartCharge();
}

void TowerView_HyperCannon::OnWaveEnd() {
    isStartWave = false;
    _enemyView.Reset();
}

void TowerView_HyperCannon::WaveStep(float seconds) {
    if (isStartWave && _delay < 1.0f) {
        // With 10 s to charge, a step of 0.02 s adds 0.002. The cap lands on exactly 1, the value
        // Attack waits for.
        _delay = std::min(_delay + seconds / ChargeSeconds(), 1.0f);
    }
    EnemyView* locked = _enemyView.Get();
    if (!locked || !container) {
        return;
    }
    const glm::vec3 from = container->position();
    const glm::vec3 to = locked->transform().position();
    // Directly above or below the target there is no heading in the ground plane, so the rotation
    // stays as it is.
    if (glm::length(glm::vec2(to.x - from.x, to.z - from.z)) < 1.0e-4f) {
        return;
    }
    const glm::quat aim = Engine::Transform::FromEuler(VectorExtensions::GetEulerAnglesInYPlane(from, to));
    // Closes a fraction of the remaining turn: speed 6 and 0.02 s give 0.12. The clamp stops a
    // long step from swinging past the target.
    container->SetRotation(
        glm::slerp(container->rotation(), aim, std::clamp(_rotateSpeed * seconds, 0.0f, 1.0f)));
}

void TowerView_HyperCannon::Attack(EnemyView* enemy) {
    EnemyView* locked = _enemyView.Get();
    // A held enemy that is still active wins over the one offered.
    if (!locked || !locked->IsActive()) {
        _enemyView = PooledRef<EnemyView>(enemy);
        locked = enemy;
    }
    if (!locked || !locked->gameObject().activeInHierarchy()) {
        _enemyView.Reset();
        return;
    }
    // The lock above is taken before this test, so the cannon can turn towards its target while
    // still charging.
    if (!CheckCanAttackEnemy(locked->master()) || _delay < 1.0f) {
        return;
    }
    Engine::SoundManager::Instance().PlayLocalSound("KnifeSwing");
    Animate("Attack");
    _isShooting = true;
    if (HitterView* beam = HitterView::Create(&Board())) {
        const Engine::Transform& muzzle = container ? *container : transform();
        beam->SetDamageDealer(*this);
        beam->transform().SetPosition(muzzle.position());
        beam->transform().SetRotation(muzzle.rotation());
        beam->DrawHyper(
            60.0f, 1.5f * Attributes().radius, 0.5f, Attributes().penetration,
            [handle = PooledRef<TowerView_HyperCannon>(this)] {
                // The beam's callback may come after the cannon has gone, so it goes through the
                // handle and does nothing on null.
                if (auto* cannon = handle.Get()) {
                    cannon->_isShooting = false;
                }
            },
            "Hit_Warrior");
    }
    // The next charge starts with the shot and does not wait for the beam's callback.
    StartCharge();
}

}  // namespace Project
