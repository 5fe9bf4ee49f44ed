/*
 * Fills the current scene with a fixed set of lit objects and, separately, a draw list with sample
 * interface quads. Build sets the global render settings first, then creates the camera, sun and
 * volume, the solid shapes through Shape, and finally the particles and the line. FillInterface
 * touches no scene object and works only from the size it is given, so the two can be called
 * independently. Two entries name a shader and a picture that do not exist, to bring the
 * placeholders into view.
 */
#include "tests/engine/render/DemoScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace DemoScene {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveKind;

// The mesh comes from the primitive store, while each call makes a material of its own. That is
// why the shader of one object can be changed afterwards without touching the others. Position and
// scale are local, so with a parent they are relative to it.
GameObject& Shape(const char* name, PrimitiveKind kind, glm::vec3 position, glm::vec3 scale, Color color,
                  GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(kind);
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>("Standard", color));
    return object;
}

}  // namespace

void Build() {
    Engine::RenderSettings::ambientLight = Color(0.42f, 0.45f, 0.52f);
    // The camera stands about 16 units from the point it looks at, so the middle of the scene lies
    // well within this distance.
    Engine::RenderSettings::shadowDistance = 40.0f;

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 9.0f, -13.0f});
    // Aimed after the position is set, since the direction runs from the camera's place to the
    // target.
    cameraObject.transform().LookAt({0.0f, 0.5f, 0.5f});
    cameraObject.AddComponent<Engine::Camera>().fieldOfView = 45.0f;

    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    auto& light = sun.AddComponent<Engine::Light>();
    light.color = Color(1.0f, 0.96f, 0.88f);
    light.intensity = 0.9f;

    GameObject& volume = GameObject::Create("Global Volume");
    volume.AddComponent<Engine::Volume>().SetProfile("Volume/Volume_Stage_Plain");

    Shape("Ground", PrimitiveKind::Plane, {0, 0, 0}, {30, 1, 30}, Color(0.46f, 0.68f, 0.36f));
    // Centred at half its height of 0.04, the slab rests on the ground at y = 0 instead of sharing
    // its plane.
    Shape("Path", PrimitiveKind::Box, {0, 0.02f, 0}, {20, 0.04f, 1.5f}, Color(0.86f, 0.78f, 0.6f));
    Shape("Box", PrimitiveKind::Box, {-4.5f, 0.75f, 2.5f}, {1.5f, 1.5f, 1.5f}, Color(0.85f, 0.3f, 0.25f))
        .transform()
        .SetEulerAngles({0, 30, 0});
    Shape("Sphere", PrimitiveKind::Sphere, {-1.5f, 0.8f, 3.0f}, {1.6f, 1.6f, 1.6f}, Color(0.95f, 0.8f, 0.2f));
    Shape("Capsule", PrimitiveKind::Capsule, {1.5f, 1.0f, 2.5f}, {0.9f, 0.5f, 0.9f},
          Color(0.3f, 0.55f, 0.9f));
    Shape("Cylinder", PrimitiveKind::Cylinder, {4.5f, 0.9f, 3.0f}, {1.2f, 0.9f, 1.2f},
          Color(0.6f, 0.4f, 0.8f));
    // Same x and z as the cylinder, so the cone stands above it; move both together.
    Shape("Cone", PrimitiveKind::Cone, {4.5f, 2.4f, 3.0f}, {1.4f, 1.2f, 1.4f}, Color(0.9f, 0.5f, 0.2f));
    Shape("Torus", PrimitiveKind::Torus, {-3.0f, 0.45f, -2.5f}, {1.8f, 3.0f, 1.8f},
          Color(0.95f, 0.45f, 0.65f));
    // Six figures stand along the path from x = -6 to x = 6 in steps of 2.4. Dividing by 5.0f
    // keeps the blend fractional, from 0 for the first to 1 for the last; an integer division
    // would leave the first five alike.
    for (int i = 0; i < 6; ++i) {
        Shape("Enemy", PrimitiveKind::Capsule, {-6.0f + i * 2.4f, 0.5f, -0.1f}, {0.5f, 0.25f, 0.5f},
              Color::Lerp(Color(0.95f, 0.95f, 0.9f), Color(0.9f, 0.35f, 0.3f), i / 5.0f));
    }
    // A shape naming a shader that does not exist shows the magenta placeholder.
    Shape("Broken", PrimitiveKind::Box, {6.5f, 0.4f, -2.5f}, {0.8f, 0.8f, 0.8f}, Color::white())
        .GetComponent<Engine::MeshRenderer>()
        ->material->shader = "NoSuchShader";

    GameObject& fountain = GameObject::Create("Fountain");
    fountain.transform().SetPosition({2.0f, 0.1f, -2.5f});
    auto& particles = fountain.AddComponent<Engine::ParticleSystem>();
    particles.rateOverTime = 60.0f;
    particles.startSpeedMin = 2.5f;
    particles.startSpeedMax = 3.5f;
    particles.startLifetimeMin = 0.8f;
    particles.startLifetimeMax = 1.2f;
    particles.gravityModifier = 0.35f;
    particles.startSizeMin = 0.15f;
    particles.startSizeMax = 0.3f;
    particles.startColor = Color(0.4f, 0.8f, 1.0f);
    // White with zero alpha, so the particles fade out as they age rather than vanish at full
    // strength.
    particles.colorOverLifetimeEnd = Color(1, 1, 1, 0);
    particles.sizeOverLifetimeEnd = 0.4f;
    particles.bursts = {{0.0f, 20}};

    GameObject& route = GameObject::Create("Route Line");
    auto& line = route.AddComponent<Engine::LineRenderer>();
    // The points lie 0.12 above the ground plane, which keeps the line from fighting it for depth.
    line.SetPositions(
        {{-7, 0.12f, -4}, {-3, 0.12f, -4.5f}, {0, 0.12f, -3.8f}, {4, 0.12f, -4.8f}, {7, 0.12f, -4}});
    line.startWidth = line.endWidth = 0.18f;
    line.startColor = Color(1.0f, 0.9f, 0.2f);
    line.endColor = Color(1.0f, 0.3f, 0.1f);
}

void FillInterface(Engine::UIDrawList& list, int width, int height) {
    // Corners run around the rectangle from (x, y), first along x, then along y. Without a texture
    // the quad is plain colour. Quads are appended, so whatever the list already holds stays in
    // front of them in order.
    auto quad = [&](float x, float y, float w, float h, Color color,
                    std::shared_ptr<Engine::Texture> texture = {}) {
        Engine::UIQuad q;
        q.corners[0] = {x, y};
        q.corners[1] = {x + w, y};
        q.corners[2] = {x + w, y + h};
        q.corners[3] = {x, y + h};
        q.color = color;
        q.texture = std::move(texture);
        list.quads.push_back(q);
    };
    const float w = float(width), h = float(height);
    quad(0, h - 56, w, 56, Color(0.1f, 0.12f, 0.2f, 0.75f));
    // Each box is 76 wide on a step of 88, which leaves gaps of 12. At a width of 1600 they start
    // at x = 1504, 1416, 1328 and 1240. A height of 40 from h - 48 leaves 8 on either side within
    // the 56 high bar.
    for (int i = 0; i < 4; ++i) {
        quad(w - 96.0f - i * 88.0f, h - 48, 76, 40, Color(0.95f, 0.75f, 0.2f, 0.95f));
    }
    quad(24, 24, 260, 120, Color(1, 1, 1, 0.85f));
    // Inset by 12 on every side of the quad before it: 24 + 12 = 36, 260 - 24 = 236 and 120 - 24 =
    // 96. It is added later to lie on top.
    quad(36, 36, 236, 96, Color(0.3f, 0.6f, 0.35f, 1.0f));
    // A missing picture shows the placeholder checker.
    quad(w - 140, 24, 116, 116, Color::white(), Engine::Texture::Load("Images/NoSuchPicture"));
}

}  // namespace DemoScene
