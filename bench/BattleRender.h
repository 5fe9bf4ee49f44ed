/*
 * BuildBattle fills the scene with a camera, a light and shapes, and appends the interface quads
 * to the caller's draw list. After that the Walkers do the moving: each places its own capsule in
 * Update, so the enemies reach their places only once frames run. Placement comes from loop
 * indices alone, so equal arguments give an equal board. Nothing is cleared first, so a second
 * call adds another board and 300 more quads.
 */
#pragma once

// The battle-sized board the render benchmarks draw: a board, N walking enemies, 60 units and a
// full interface canvas of 300 quads.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/UIDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace BattleRender {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveKind;

// Moves its object around a loop so the renderer sees fresh transforms every frame, as in battle.
class Walker : public Engine::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 1.0f, phase = 0.0f;
    void Update() override {
        // Half a radian a second, so one loop takes about 12.6 seconds of game time.
        phase += Engine::Time::deltaTime * 0.5f;
        transform().SetPosition(centre + glm::vec3(std::cos(phase) * radius, 0.5f, std::sin(phase) * radius));
        transform().SetEulerAngles({0.0f, -glm::degrees(phase), 0.0f});
    }
};

inline GameObject& Shape(PrimitiveKind kind, glm::vec3 position, glm::vec3 scale, Color color) {
    GameObject& object = GameObject::Create("Shape");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(kind);
    // Every call makes a new Material, so shapes of the same colour still do not share one.
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>("Standard", color));
    return object;
}

inline void BuildBattle(int enemies, Engine::UIDrawList& ui, int width, int height) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 30, -26});
    cameraObject.transform().LookAt({0, 0, 2});
    cameraObject.AddComponent<Engine::Camera>().fieldOfView = 40;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -35, 0});
    sun.AddComponent<Engine::Light>();
    Engine::RenderSettings::shadowDistance = 70;

    Shape(PrimitiveKind::Plane, {0, 0, 0}, {48, 1, 30}, Color(0.45f, 0.65f, 0.35f))
        .GetComponent<Engine::MeshRenderer>()
        ->castShadows = false;
    for (int i = 0; i < 60; ++i) {
        // Four rows of 15: unit 17 is column 2 of row 1, at x = -21 + 6 = -15 and z = -9 + 6 = -3.
        const glm::vec3 at(-21.0f + (i % 15) * 3.0f, 0.75f, -9.0f + (i / 15) * 6.0f);
        Shape(PrimitiveKind::Cylinder, at, {1.0f, 0.75f, 1.0f}, Color(0.3f, 0.4f + (i % 3) * 0.2f, 0.9f));
    }
    for (int i = 0; i < enemies; ++i) {
        GameObject& enemy = Shape(PrimitiveKind::Capsule, {}, {0.7f, 0.45f, 0.7f}, Color(0.9f, 0.5f, 0.3f));
        auto& walker = enemy.AddComponent<Walker>();
        // A grid of 40 by 25 cells that starts over after 1000 enemies. Enemy 1000 shares the cell
        // of enemy 0, but its phase of 1000 puts it elsewhere on the loop.
        walker.centre = {-20.0f + (i % 40) * 1.0f, 0.0f, -12.0f + (i / 40 % 25) * 1.0f};
        walker.radius = 0.4f;
        walker.phase = float(i);
    }
    // 300 interface quads: panels, icons and 30 distinct text-like textures.
    std::vector<std::shared_ptr<Engine::Texture>> labels;
    for (int i = 0; i < 30; ++i) {
        labels.push_back(std::make_shared<Engine::Texture>(Engine::Image(64, 16, Color(1, 1, 1, 0.8f))));
    }
    for (int i = 0; i < 300; ++i) {
        Engine::UIQuad quad;
        // Ten rows of 30, the first five at the top and the rest pushed down by height - 400. At a
        // height of 1080, row 5 starts at 200 + 680 = 880 and row 9 ends at 1072.
        const float x = float(i % 30) * (width / 30.0f),
                    y = float(i / 30) * 40.0f + (i / 150) * (height - 400.0f);
        quad.corners[0] = {x, y};
        quad.corners[1] = {x + 48, y};
        quad.corners[2] = {x + 48, y + 32};
        quad.corners[3] = {x, y + 32};
        quad.color = Color(1, 1, 1, 0.9f);
        // Every tenth quad takes the next label, so quads 0 to 290 use each of the 30 textures
        // once and the other 270 have none.
        quad.texture = i % 10 == 0 ? labels[i / 10] : nullptr;
        ui.quads.push_back(quad);
    }
}

}  // namespace BattleRender
