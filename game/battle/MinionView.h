#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/framework/AbstractView.h"

namespace Engine {
class Collider;
class FieldReader;
}  // namespace Engine

namespace Project {

// The tomato cart: drives from the castle back along a route towards where the enemies enter, and
// rams the first enemy it meets with a hit and a blast, once.
class MinionView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Skill/MinionView";

    static void Register();
    static void Bind(MinionView& view, Engine::FieldReader& fields);
    static MinionView& Create(Engine::GameObject* parent);

    // `route` runs from the enemies' entry to the goal; the cart drives it backwards.
    void SetData(std::vector<glm::ivec2> route);

    float hitDamage = 60.0f;
    float explosiveDamage = 20.0f;
    // World units per second of game time.
    float speed = 3.0f;

    void FixedUpdate() override;

private:
    std::vector<glm::vec3> path;
    std::vector<Engine::Collider*> overlaps;
    size_t next = 0;
    bool rammed = false;
};

}  // namespace Project
