#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class DecalLayer;
class Gauge;
class RiseAndFade;
class Text;
}  // namespace Engine

namespace Project {

// What a battle lays over the board, on the showcase's shapes and walkers: a life gauge and name
// over each, damage numbers that rise and fade, ketchup stains on the ground, and the control
// panel drawn as a sliced picture.
class BattleOverlayDemo : public Engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    struct Target {
        Engine::GameObject* object;
        Engine::Gauge* gauge;
    };
    void Follow(Engine::GameObject& object, const char* name, float height);
    void Hit(Target& target);
    Engine::Text& FreeNumber();

    Engine::GameObject* overlay = nullptr;
    Engine::DecalLayer* stains = nullptr;
    std::vector<Target> targets;
    std::vector<Engine::Text*> numbers;
    float nextHit = 0.0f;
    int hits = 0;
};

}  // namespace Project
