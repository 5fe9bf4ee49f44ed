#pragma once

#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Orvane::Core {

// Gives the button on its object its click sound.
class ButtonSound : public Engine::Component {
public:
    std::string soundKey;
    Engine::Ref<Engine::Button> button;

    void Awake() override;
    void OnDestroy() override;

    static void Bind(ButtonSound& sound, Engine::FieldReader& fields);

private:
    int listener = 0;
};

}  // namespace Orvane::Core
