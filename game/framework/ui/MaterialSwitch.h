#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Flashes its mesh through a list of materials while the battle's scale signal is on, and shows
// its own material otherwise.
class MaterialSwitch : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> _defaultMaterial;
    std::vector<std::shared_ptr<Engine::Material>> _listMaterial;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    float TimeBetweenSwitch = 0.1f;
    float _interval = 0;
    bool _isActive = false;
    int _index = 0;

    void SetActive(bool enabled) { _isActive = enabled; }

    void Awake() override;
    void Update() override;

    // Fields: "TimeBetweenSwitch". The materials come from code: templates have no material format.
    static void Bind(MaterialSwitch& materialSwitch, Engine::FieldReader& fields);

private:
    Engine::Disposable subscription;  // ends with the component
};

}  // namespace Orvane::Core
