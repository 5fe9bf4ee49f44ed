/*
 * Runs a bomb that ripens on its tile and bursts when an enemy touches it or its lifetime runs
 * out. FixedUpdate owns the logic, advancing age, maturity and swell during a wave only, while
 * Update merely turns those values into size, colour and bobbing. Burst happens once and ends in
 * disposal. Strength and ripeness together set both the direct hit and the weaker blast.
 */
#include "game/battle/SkillView_TomatoBomb.h"
#include "game/data/OutcomeRandom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/SkillDamageDealer.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/AreaHitterView.h"

namespace Project {

namespace {
constexpr float blastRadius = 2.0f;
constexpr int blastHits = 10;

bool IsMilkShake(EnemyKind kind) {
    return kind == EnemyKind::MilkShake || kind == EnemyKind::MilkShakeElite ||
           kind == EnemyKind::MilkShakeCamo || kind == EnemyKind::BossMilkShake;
}

// Two boxes overlap only if they do so on all three axes; boxes that just touch count as
// overlapping.
bool Overlaps(glm::vec3 lowA, glm::vec3 highA, glm::vec3 lowB, glm::vec3 highB) {
    return glm::all(glm::lessThanEqual(lowA, highB)) && glm::all(glm::lessThanEqual(lowB, highA));
}
}  // namespace

void SkillView_TomatoBomb::Register() {
    Engine::ComponentRegistry::Register<SkillView_TomatoBomb>("SkillView_TomatoBomb",
                                                              &SkillView_TomatoBomb::Bind);
}

void SkillView_TomatoBomb::Bind(SkillView_TomatoBomb& view, Engine::FieldReader& fields) {
    fields.Read("container", view.container);
    fields.Read("body", view.body);
    fields.Read("innerBody", view.innerBody);
    fields.Read("greenColor", view.greenColor);
    fields.Read("redColor", view.redColor);
    fields.Read("rottenColor", view.rottenColor);
}

void SkillView_TomatoBomb::Awake() {
    if (container) {
        // The scatter goes on the container, not the root, so SetAddress can place the root
        // without wiping it out. It shifts the touch box as well, which is why it is drawn from
        // the outcome source.
        container->SetLocalPosition(
            glm::vec3(OutcomeRandom::Range(-0.5f, 0.5f), 0.0f, OutcomeRandom::Range(-0.5f, 0.5f)));
    }
    if (body) {
        if (auto* renderer = body->gameObject().GetComponent<Engine::MeshRenderer>()) {
            // Each bomb ripens in its own colour.
            if (renderer->material) {
                renderer->material = std::make_shared<Engine::Material>(*renderer->material);
            }
            bodyRenderer = renderer;
        }
    }
}

void SkillView_TomatoBomb::SetStrength(float impact) {
    strength = impact;
    if (innerBody) {
        // The inner body shows the strength but never shrinks out of sight: 100 gives full scale,
        // while 0.5 would give 0.005 and is raised to 0.2.
        innerBody->SetLocalScale(glm::vec3(std::clamp(impact / 100.0f, 0.2f, 1.0f)));
    }
}

void SkillView_TomatoBomb::SetAddress(glm::ivec2 address) {
    transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(address));
}

// Changes the touch box along with the flag: a floating bomb reaches from 0 to 2 units above its
// position, a grounded one only from 0 to 0.2.
void SkillView_TomatoBomb::SetFloating(bool value) {
    floating = value;
    boxCentre = floating ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.1f, 0.0f);
    boxSize = floating ? glm::vec3(1.0f, 2.0f, 1.0f) : glm::vec3(1.0f, 0.2f, 1.0f);
}

void SkillView_TomatoBomb::OnGameStageChange(GameState state) {
    gameState = state;
    // A bomb left over from the last wave goes without a blast.
    if (state == GameState::Interval) {
        Dispose();
    }
}

float SkillView_TomatoBomb::HitDamage() const {
    // An unripe bomb deals 30 percent of its strength and a ripe one all of it, so strength 100
    // runs from 30 to 100.
    return strength * (maturity * 0.7f + 0.3f);
}

EnemyView* SkillView_TomatoBomb::Touching() {
    const glm::vec3 centre = (container ? container->position() : transform().position()) + boxCentre;
    const glm::vec3 low = centre - boxSize * 0.5f;
    const glm::vec3 high = centre + boxSize * 0.5f;
    // A coarse search first: the sphere encloses the whole box with one unit to spare, about 1.71
    // for the grounded box. The exact box test below then decides.
    Engine::Physics::OverlapSphere(centre, glm::length(boxSize) * 0.5f + 1.0f, overlaps,
                                   Engine::LayerMask::Bit(Engine::Layers::Enemy));
    for (Engine::Collider* collider : overlaps) {
        auto* enemy = collider->gameObject().GetComponent<EnemyView>();
        // A grounded bomb passes over the milk shake kinds; only a floating one can be set off by
        // them.
        if (!enemy || !enemy->IsActive() || (!floating && IsMilkShake(enemy->Kind())) ||
            !Overlaps(low, high, collider->boundsMin(), collider->boundsMax())) {
            continue;
        }
        return enemy;
    }
    return nullptr;
}

void SkillView_TomatoBomb::FixedUpdate() {
    if (disposed() || burst || gameState != GameState::Wave) {
        return;
    }
    // Touch is tested before ageing, so an enemy arriving on the bomb's last step still takes the
    // direct hit.
    if (EnemyView* enemy = Touching()) {
        Burst(enemy);
        return;
    }
    age += Engine::Time::fixedDeltaTime;
    if (age > lifetime) {
        Burst(nullptr);
        return;
    }
    maturity = std::clamp(age / matureTime, 0.0f, 1.0f);
    const float r = age / lifetime;
    // The eighth power keeps the pulse almost still at first and quickens it near the end: about
    // 0.004 per step at half the lifetime, close to 1 at its end.
    swell += std::pow(r, 8.0f);
}

// Touched or rotten: the hit (if an enemy touched it), then the blast, then it is gone.
void SkillView_TomatoBomb::Burst(EnemyView* enemy) {
    // Set before any damage, so nothing the hit triggers can start a second burst.
    burst = true;
    const glm::vec3 position = container ? container->position() : transform().position();
    if (enemy) {
        enemy->TakePhysicalDamage(HitDamage(), AttackKind::Normal, position, nullptr,
                                  Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), false, true);
    }
    Engine::Transform* parent = transform().parent();
    if (AreaHitterView* blast = AreaHitterView::Create(parent ? &parent->gameObject() : nullptr)) {
        blast->collateral = true;
        blast->SetDamageDealer(
            std::make_shared<SkillDamageDealer>(strength * 0.1f * (maturity * 0.7f + 0.3f), position));
        blast->SetData("Splash", position, blastRadius, blastHits);
    }
    Dispose();
}

void SkillView_TomatoBomb::Update() {
    if (disposed() || !body) {
        return;
    }
    const float r = age / lifetime;
    // The body grows from scale 1 to 1.5 over the lifetime, with a wobble that widens to 0.15
    // either way.
    body->SetLocalScale(glm::vec3(r * 0.5f + 1.0f + r * std::sin(swell) * 0.15f));
    if (bodyRenderer && bodyRenderer->material) {
        const auto mix = [](Engine::Color a, Engine::Color b, float t) {
            return Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
        };
        // Until freshnessTime the colour moves from green to red with maturity; after it, the
        // colour swings between red and rotten in time with the swelling.
        bodyRenderer->material->color =
            age > freshnessTime
                ? mix(redColor, rottenColor, std::clamp(std::sin(swell) * 0.5f + 0.5f, 0.0f, 1.0f))
                : mix(greenColor, redColor, maturity);
    }
    if (floating) {
        // Advances per drawn frame, not by elapsed time, so the bobbing speed follows the frame
        // rate. The height stays between 0.15 and 0.85 and moves the body only, not the touch box.
        floatingPosition += 0.05f;
        body->SetLocalPosition(glm::vec3(0.0f, std::cos(floatingPosition) * 0.35f + 0.5f, 0.0f));
    }
}

}  // namespace Project
