#pragma once

#include "game/towers/TowerView.h"

namespace Project {

class HitterView;

// Dancers sweep a wide fan across their front; upgraded ones buff every unit on the board. A
// first-level dancer switches its buff off while it fights and back on once it has had nothing to
// attack for two seconds.
class TowerView_Dancer : public TowerView {
public:
    static constexpr float sweepSeconds = 0.3f;

    static void Register();
    // First-level dancers switch their buff off while they fight.
    static bool IsBuffTower(TowerKind kind);
    bool SwitchedOff() const { return switchedOff; }

protected:
    void Attack(EnemyView* enemy) override;
    void DisableBuffWhileAttack() override;
    void GetReady() override;
    void GetIdle() override;
    void OnWaveEnd() override;
    void WaveStep(float seconds) override;
    void OnReuse() override;

private:
    void DoneAttack();
    void CheckNonAttack();

    PooledRef<HitterView> sweep;
    float sweepTime = 0.0f;
    float sweepYaw = 0.0f;
    int _currentBuffIndex = 0;
    // The dancer whose buff was switched off, so the buff comes back as it was.
    std::string currentBuffName;
    bool switchedOff = false;
    bool isMusic = false;
};

}  // namespace Project
