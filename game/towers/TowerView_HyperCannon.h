#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// The hyper cannon charges from each wave's start and after each shot, locks a target, turns towards
// it and fires a beam once fully charged.
class TowerView_HyperCannon : public TowerView {
public:
    // However fast a buff makes it, a charge takes at least this long.
    static constexpr float minimumChargeSeconds = 0.5f;

    static void Register();
    static void Bind(TowerView_HyperCannon& view, Engine::FieldReader& fields);

    float ChargeSeconds() const;
    float Charge() const { return _delay; }
    bool IsCharging() const { return isStartWave; }
    bool IsShooting() const { return _isShooting; }

    float _rotateSpeed = 6.0f;
    // The charge gauge above the cannon, its fill scaled by the charge.
    Engine::Ref<Engine::GameObject> gauge;
    Engine::Ref<Engine::Transform> gaugeFill;

    void Update() override;

protected:
    void Attack(EnemyView* enemy) override;
    void GetReady() override;
    void OnWaveEnd() override;
    void WaveStep(float seconds) override;
    Engine::Color GetKetchupColor() const override { return Engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }
    void OnReuse() override;

private:
    void StartCharge();

    float _delay = 0.0f;
    bool _isShooting = false;
    bool isStartWave = false;
    PooledRef<EnemyView> _enemyView;
};

}  // namespace Project
