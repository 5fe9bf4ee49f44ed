#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/framework/SimpleSubject.h"

namespace Project {

// Slides a battle panel in from `offset` when it opens and back out when its screen is disposed,
// in real time whatever the game speed. Neither slide holds anything up: the panel's buttons work
// while it comes in, and a closed panel is gone for the battle at once, its picture leaving on a
// canvas of its own with every tap switched off.
class PanelSlide : public Engine::Component {
public:
    glm::vec2 offset{0.0f, -700.0f};
    float seconds = 0.18f;

    void Awake() override;
    void OnDestroy() override;

    static void Bind(PanelSlide& self, Engine::FieldReader& fields);

private:
    void Leave();

    glm::vec3 rest{0.0f};
    Engine::Tween slide;
    std::shared_ptr<Orvane::Core::SimpleSubjectSubscription> watch;
};

}  // namespace Project
