/*
 * Strikes enemies in a flat, fan-shaped area for a set time. Draw or DrawHyper arms the limit,
 * sound and duration, and Shape then fixes the reach and half angle and asks for the picture. Each
 * FixedUpdate takes the fan from the current transform, so it follows its object, gathers nearby
 * colliders and reports those inside. ReportHit in the base leads back to OnHit here for the
 * effect and the sound.
 */
#include "game/towers/HitterView.h"

#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/ReusablePool.h"
#include "game/towers/SweepView.h"

namespace Project {

void HitterView::Register() {
    Engine::ComponentRegistry::Register<HitterView>("HitterView", &HitterView::Bind);
}

void HitterView::Bind(HitterView& view, Engine::FieldReader& fields) {
    HittableViewBase::Bind(view, fields);
}

HitterView* HitterView::Create(Engine::GameObject* parent) {
    static const std::string key = prefabPath;
    ReusableView& view = ReusablePool::Pop(key, parent);
    if (auto* hitter = dynamic_cast<HitterView*>(&view)) {
        return hitter;
    }
    view.Dispose();
    return nullptr;
}

void HitterView::OnReuse() {
    HittableViewBase::OnReuse();
    callback = nullptr;
    lifetime = 0.0f;
}

void HitterView::Draw(float range, float radius, float time, int maxHits, const std::string& sound) {
    Reset(maxHits);
    soundKey = sound;
    duration = time;
    lifetime = 0.0f;
    callback = nullptr;
    Shape(range, radius);
}

void HitterView::DrawHyper(float range, float radius, float time, int maxHits, std::function<void()> done,
                           const std::string& sound) {
    Reset(maxHits);
    soundKey = sound;
    duration = time;
    lifetime = 0.0f;
    callback = std::move(done);
    // A range of 100 becomes a fan of 5 degrees, 2.5 to either side.
    Shape(range / 20.0f, radius, true);
}

// Hits test the fan by angle and reach; its picture is a sweep view of the same size.
void HitterView::Shape(float degrees, float radius, bool beam) {
    reach = radius;
    halfAngle = degrees * 0.5f;
    // The width is the chord between the fan's edges: 60 degrees at radius 2 gives 2 * 2 * sin(30)
    // = 2. From 180 degrees on, the cap holds it at the full diameter, where the sine would shrink
    // again.
    const float width = 2.0f * radius * std::sin(glm::radians(std::min(halfAngle, 90.0f)));
    Engine::Transform* parent = transform().parent();
    if (SweepView* picture = SweepView::Create(parent ? &parent->gameObject() : nullptr)) {
        picture->Show(*this, width, radius, beam);
    }
}

HitterView::Fan HitterView::CurrentFan() const {
    const glm::vec3 forward = transform().forward();
    return {transform().position(), glm::normalize(glm::vec2(forward.x, forward.z)),
            std::cos(glm::radians(halfAngle))};
}

bool HitterView::Inside(const Fan& fan, glm::vec3 point) const {
    const glm::vec3 offset = point - fan.origin;
    const glm::vec2 flat(offset.x, offset.z);
    const float length = glm::length(flat);
    if (length > reach) {
        return false;
    }
    // A point on the origin has no direction, and dividing by its length would fail, so it counts
    // as inside.
    if (length < 1.0e-4f) {
        return true;
    }
    // Both vectors have length 1, so their dot product is the cosine of the angle between them. At
    // a half angle of 30 the bound is about 0.87: 20 degrees off gives 0.94 and passes, 40 gives
    // 0.77 and fails.
    return glm::dot(flat / length, fan.ahead) >= fan.cosine;
}

void HitterView::FixedUpdate() {
    if (!IsHandedOut()) {
        return;
    }
    const Fan fan = CurrentFan();
    // This only gathers candidates, half a unit beyond the reach; Inside then judges the nearest
    // point of each collider's bounds and ignores height.
    Engine::Physics::OverlapSphere(fan.origin, reach + 0.5f, overlaps,
                                   Engine::LayerMask::Bit(Engine::Layers::Enemy));
    for (Engine::Collider* collider : overlaps) {
        auto* enemy = collider->gameObject().GetComponent<EnemyView>();
        if (!enemy || !enemy->IsActive() || AlreadyHit(*enemy) ||
            !Inside(fan, collider->ClosestPointOnBounds(fan.origin))) {
            continue;
        }
        if (!ReportHit(*enemy, *collider)) {
            return;
        }
    }
    lifetime += Engine::Time::fixedDeltaTime;
    if (lifetime > duration) {
        // Moved to a local first, because it runs after Dispose, when this view's own fields may
        // no longer be relied on.
        auto done = std::move(callback);
        callback = nullptr;
        lifetime = 0.0f;
        Dispose();
        if (done) {
            done();
        }
    }
}

void HitterView::OnHit(EnemyView&, Engine::Collider& collider) {
    // Looked up once and kept, so later hits cost no template search.
    static const bool hasEffect = Engine::Templates::Exists(std::string(EffectView::prefabPrefix) + "Hit");
    if (hasEffect && transform().parent()) {
        EffectView::Create("Hit", &transform().parent()->gameObject(),
                           collider.ClosestPointOnBounds(transform().position()));
    }
    if (!soundKey.empty()) {
        Engine::SoundManager::Instance().PlayLocalSound(soundKey);
    }
}

}  // namespace Project
