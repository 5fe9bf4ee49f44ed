/*
 * Plays out a dead enemy's last half second with a pooled body. Create takes one from the pool or
 * has Build make it; Fall then sets its pose, timer and a gentle drift, and Blow may replace that
 * drift while the body is still falling. FixedUpdate moves and turns it until the time is up, and
 * Burst shows the effect, plays the sound and disposes of the view. Fall has to come before Blow,
 * which ignores a body that is not falling.
 */
#include "game/enemies/RagdollView.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <unordered_map>

#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/EnumText.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/ReusablePool.h"

namespace Project {

namespace {
// The blow's push as a hit gives it, tempered to one short hop that stays near the route.
constexpr float blowSpeed = 15.0f;
constexpr float blowShare = 0.3f;
constexpr float hop = 3.0f;
constexpr float gravity = 9.81f;
constexpr float turnPerSecond = 9.0f;  // radians: over half a turn before it bursts
}  // namespace

// Kept per kind, so a death builds no key.
const std::string& RagdollView::KeyOf(EnemyKind kind) {
    static std::unordered_map<EnemyKind, std::string> keys;
    // Adding kinds never moves the stored strings, since an unordered_map keeps references to its
    // elements valid, so callers may hold the returned key.
    auto [entry, added] = keys.try_emplace(kind);
    if (added) {
        entry->second = prefabPrefix + EnumToString(kind);
    }
    return entry->second;
}

Engine::GameObject& RagdollView::Build(EnemyKind kind, Engine::GameObject* parent) {
    Engine::GameObject& root = Engine::GameObject::Create("RagdollView_" + EnumToString(kind), parent);
    auto& view = root.AddComponent<RagdollView>();
    Engine::GameObject& look = Engine::Templates::Instantiate(EnemyView::ModelPath(kind), &root);
    look.name = "Model";
    view.model = &look.transform();
    // The model's own rotation is remembered because the tumble overwrites it and the body is used
    // again.
    view.rest = look.transform().localRotation();
    return root;
}

RagdollView& RagdollView::Create(EnemyKind kind, Engine::GameObject* parent) {
    ReusableView& pooled = ReusablePool::Pop(
        KeyOf(kind), parent,
        [kind](Engine::GameObject* under) -> Engine::GameObject& { return Build(kind, under); });
    // The cast is unchecked: it holds because Build, which puts a RagdollView on the root, is the
    // maker given for this key.
    return static_cast<RagdollView&>(pooled);
}

void RagdollView::Prewarm(EnemyKind kind, size_t count) {
    ReusablePool::Prewarm(KeyOf(kind), count, [kind](Engine::GameObject* under) -> Engine::GameObject& {
        return Build(kind, under);
    });
}

void RagdollView::Fall(const Engine::Transform& pose, const std::string& burstSound) {
    transform().SetPosition(pose.position());
    transform().SetRotation(pose.rotation());
    if (model) {
        // Undoes the tumble of the previous fall.
        model->SetLocalRotation(rest);
    }
    despawnSound = burstSound;
    floor = pose.position().y;
    left = seconds;
    blown = false;
    const float turn = Engine::Random::Range(0.0f, glm::two_pi<float>());
    velocity = glm::vec3(std::cos(turn), hop, std::sin(turn));
    // This is up crossed with the drift, so the body tips the way it moves: a turn of 0 drifts
    // along +x and tips about -z.
    axis = glm::vec3(std::sin(turn), 0.0f, -std::cos(turn));
}

void RagdollView::Blow(glm::vec3 from) {
    if (blown || !IsFalling()) {
        return;
    }
    blown = true;
    glm::vec3 direction = transform().position() - from;
    // Normalizing a zero vector would give NaN, so a blow from the body's own position leaves just
    // the random part of the push.
    direction = glm::length(direction) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(direction);
    const glm::vec3 push(blowSpeed * direction.x + static_cast<float>(Engine::Random::Range(-5, 5)),
                         static_cast<float>(Engine::Random::Range(0, 5)),
                         blowSpeed * direction.z + static_cast<float>(Engine::Random::Range(-5, 5)));
    // A level blow along +x gives 15 * 0.3 = 4.5 units a second that way before the random part,
    // and the hop is added after the scaling so it keeps its full height.
    velocity = push * blowShare + glm::vec3(0.0f, hop, 0.0f);
    const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
    // With no sideways speed there is no direction to tip in, so the axis from Fall stays.
    if (glm::length(flat) > 0.00001f) {
        // Tips over forwards, the head leading along the flight.
        axis = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), flat));
    }
}

// A ballistic hop onto the ground it died on, turning about its axis as it goes.
void RagdollView::FixedUpdate() {
    if (!IsHandedOut() || !IsFalling()) {
        return;
    }
    const float step = Engine::Time::fixedDeltaTime;
    velocity.y -= gravity * step;
    glm::vec3 position = transform().position() + velocity * step;
    // A step that would end below the ground halves the sideways speed and drops the vertical one,
    // so the body settles instead of sinking.
    if (position.y < floor) {
        position.y = floor;
        velocity *= 0.5f;
        velocity.y = 0.0f;
    }
    transform().SetPosition(position);
    if (model) {
        // The axis is in world space but the model's rotation is relative to the root, so the axis
        // is first brought into the root's space.
        const glm::vec3 local = glm::inverse(transform().rotation()) * axis;
        model->SetLocalRotation(glm::angleAxis(turnPerSecond * step, local) * model->localRotation());
    }
    left -= step;
    if (left <= 0.0f) {
        Burst();
    }
}

void RagdollView::Burst() {
    // Ends IsFalling, so a late Blow or another step leaves the body alone.
    left = 0.0f;
    Engine::GameObject* parent = gameObject().parent();
    EffectView::Create("Death", parent, model ? model->position() : transform().position());
    if (!despawnSound.empty()) {
        Engine::SoundManager::Instance().PlayLocalSound(despawnSound);
    }
    Dispose();
}

}  // namespace Project
