/*
 * Follows BattleScaleSignal through a subscription made in Awake. The signal just sets a flag, and
 * Update picks the material to show each frame.
 */
#include "game/framework/ui/MaterialSwitch.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/framework/ui/BattleScaleSignal.h"

namespace Orvane::Core {

namespace {
// The switch clock advances a fixed step per frame, scaled by the game speed.
constexpr float intervalStep = 0.02f;
}  // namespace

void MaterialSwitch::Awake() {
    _meshRenderer = GetComponent<Engine::MeshRenderer>();
    if (_meshRenderer) {
        _defaultMaterial = _meshRenderer->material;
    }
    subscription = BattleScaleSignal::OnScaleObject().Subscribe([this](bool on) { SetActive(on); });
}

void MaterialSwitch::Update() {
    if (!_meshRenderer) {
        return;
    }
    if (!_isActive || _listMaterial.empty()) {
        // _index and _interval are kept, so the next activation resumes at the material where the
        // last one stopped.
        _meshRenderer->material = _defaultMaterial;
        return;
    }
    // The list is public and may have shrunk since the last frame, so the index is checked before
    // use.
    if (_index < 0 || _index >= static_cast<int>(_listMaterial.size())) {
        _index = 0;
    }
    _meshRenderer->material = _listMaterial[static_cast<size_t>(_index)];
    // At timeScale 1 and the default 0.1, a material stays for about five frames, whatever the
    // frame rate.
    _interval += Engine::Time::timeScale * intervalStep;
    if (_interval >= TimeBetweenSwitch) {
        _index = (_index + 1) % static_cast<int>(_listMaterial.size());
        _interval = 0;
    }
}

void MaterialSwitch::Bind(MaterialSwitch& materialSwitch, Engine::FieldReader& fields) {
    fields.Read("TimeBetweenSwitch", materialSwitch.TimeBetweenSwitch);
}

}  // namespace Orvane::Core
