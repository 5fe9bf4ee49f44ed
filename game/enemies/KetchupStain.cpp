#include "game/enemies/KetchupStain.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/render/DecalLayer.h"
#include "engine/scene/GameObject.h"

namespace Project {

namespace {
// Over the tiles' tops, so the splats lie on the route and not inside it.
constexpr float boardLift = 0.03f;
// Stains dry darker and a little see-through, so overlapping ones still read as separate splats.
constexpr float stainShade = 0.7f;
constexpr float stainAlpha = 0.55f;
}  // namespace

const Engine::Color KetchupStain::ketchup(0.78f, 0.06f, 0.04f, 1.0f);

Engine::DecalLayer& KetchupStain::Layer(Engine::GameObject& battle) {
    if (auto* layer = battle.GetComponent<Engine::DecalLayer>()) {
        return *layer;
    }
    auto& layer = battle.AddComponent<Engine::DecalLayer>(capacity);
    layer.lift = boardLift;
    return layer;
}

void KetchupStain::Drop(Engine::DecalLayer& layer, glm::vec3 point, Engine::Color color, float size) {
    color =
        Engine::Color(color.r * stainShade, color.g * stainShade, color.b * stainShade, color.a * stainAlpha);
    const glm::vec3 scatter(Engine::Random::Range(-0.15f, 0.15f), 0.0f, Engine::Random::Range(-0.15f, 0.15f));
    layer.Add(point + scatter * size, color, size * Engine::Random::Range(0.8f, 1.25f),
              Engine::Random::Range(0.0f, glm::two_pi<float>()),
              Engine::Random::Range(0, Engine::DecalLayer::kShapes));
}

bool KetchupStain::Stains(const Engine::Color& color) {
    const glm::vec4 off(color.r, color.g, color.b, color.a - 1.0f);
    return glm::dot(off, off) >= 1e-10f;
}

}  // namespace Project
