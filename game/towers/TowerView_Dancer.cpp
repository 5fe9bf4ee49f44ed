/*
 * Fights with a turning fan and coordinates that with a buff and music shared with the rest of the
 * battle. Attack starts the clip and delays the blow; the blow creates the fan, which WaveStep
 * then turns and removes. Switching the buff off saves its index and name, and these stay the
 * source for giving it back, either after a quiet spell or at the end of the wave. The switchedOff
 * flag ties those paths together, so a buff that is already back isn't handed out again.
 */
#include "game/towers/TowerView_Dancer.h"
#include "game/data/OutcomeRandom.h"

#include "engine/audio/SoundManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/EnumText.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/HitterView.h"
#include "game/towers/ITowerHost.h"

namespace Project {

namespace {
constexpr float sweepHalfAngle = 60.0f;
}

void TowerView_Dancer::Register() {
    Engine::ComponentRegistry::Register<TowerView_Dancer>(
        "TowerView_Dancer",
        [](TowerView_Dancer& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

bool TowerView_Dancer::IsBuffTower(TowerKind kind) {
    return kind == TowerKind::Dancer_Damage1 || kind == TowerKind::Dancer_Hybrid1 ||
           kind == TowerKind::Dancer_Speed1;
}

// A pooled dancer must not carry over a fan handle or a saved buff, or an earlier deployment's
// buff could reach the board.
void TowerView_Dancer::OnReuse() {
    TowerView::OnReuse();
    sweep.Reset();
    _currentBuffIndex = 0;
    currentBuffName.clear();
    switchedOff = false;
    isMusic = false;
}

void TowerView_Dancer::GetReady() {
    Animate("Dance1");
    isMusic = true;
}

void TowerView_Dancer::GetIdle() {
    PlayAnimation("Idle");
}

// Only a dancer that switched the buff off gives it back; the others leave the board's buff alone.
void TowerView_Dancer::OnWaveEnd() {
    if (switchedOff && Battle()) {
        Battle()->SetUpBuff(_currentBuffIndex, currentBuffName);
    }
    switchedOff = false;
}

void TowerView_Dancer::DisableBuffWhileAttack() {
    if (!IsBuffTower(towerMaster().kind)) {
        return;
    }
    // Index and name are saved before the battle is told 0. With no active buff the earlier saved
    // pair stays, so a repeated call can't overwrite it with nothing.
    if (BuffIndex() > 0) {
        _currentBuffIndex = BuffIndex();
        currentBuffName = BuffTowerName();
        switchedOff = true;
        if (Battle()) {
            Battle()->SetUpBuff(0, EnumToString(towerMaster().kind));
        }
    }
    Engine::SoundManager::Instance().StopAllMusic();
}

void TowerView_Dancer::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    FaceTowards(enemy->transform().position());
    // The flag limits the stop sound to the first attack after GetReady.
    if (isMusic) {
        Engine::SoundManager::Instance().PlayLocalSound("MusicStop");
        Engine::SoundManager::Instance().StopAllMusic();
        isMusic = false;
    }
    if (OutcomeRandom::Value() >= 1.0f) {
        // The alternative dance: a long pose, no damage.
        performing = true;
        Animate("Attack2");
        After(2.15f, [this] { performing = false; });
        return;
    }
    SetAnimatorFloat("AttackSpeed", Attributes().attacksPerSecond);
    Animate("Attack1");
    After(0.2f, [this] {
        Engine::SoundManager::Instance().PlayLocalSound("ClothSwish");
        // The yaw is kept from the moment of the blow, so turning the unit later doesn't bend a
        // sweep already under way.
        sweepYaw = transform().eulerAngles().y;
        if (HitterView* hitter = Sweep(Attributes().radius + 1.0f, 30.0f, 10, "Hit_Dancer", transform())) {
            hitter->transform().SetEulerAngles(glm::vec3(0.0f, sweepYaw + sweepHalfAngle, 0.0f));
            sweep = PooledRef<HitterView>(hitter);
            sweepTime = 0.0f;
        }
        DoneAttack();
    });
}

// The fan turns across the dancer's front and goes when the turn ends.
void TowerView_Dancer::WaveStep(float seconds) {
    HitterView* hitter = sweep.Get();
    if (!hitter) {
        return;
    }
    sweepTime += seconds;
    // Progress is capped at 1, so a long step can't overshoot. With a yaw of 90 the fan starts at
    // 150 degrees, faces 90 after 0.15 seconds and ends at 30 after 0.3.
    const float u = std::min(sweepTime / sweepSeconds, 1.0f);
    hitter->transform().SetEulerAngles(
        glm::vec3(0.0f, sweepYaw + sweepHalfAngle - 2.0f * sweepHalfAngle * u, 0.0f));
    if (u >= 1.0f) {
        hitter->Dispose();
        sweep.Reset();
    }
}

// Hands the saved buff to this unit alone; the battle gets it back later, through CheckNonAttack
// or OnWaveEnd.
void TowerView_Dancer::DoneAttack() {
    if (_currentBuffIndex > 0 && switchedOff) {
        SetBuff(_currentBuffIndex, currentBuffName);
        After(2.0f, [this] { CheckNonAttack(); });
    }
}

// Every blow with the buff off queues its own check. After blows at 10 and 11 seconds, checks run
// at 12 and 13; if the first restores the buff, the second finds switchedOff false and stops.
void TowerView_Dancer::CheckNonAttack() {
    if (LastSearchFound() || !switchedOff) {
        return;
    }
    if (State() == GameState::Wave && Battle()) {
        Battle()->SetUpBuff(_currentBuffIndex, currentBuffName);
        switchedOff = false;
        Battle()->SetScaleObject(true);
    }
    Animate("Dance1");
}

}  // namespace Project
