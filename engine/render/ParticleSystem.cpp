/*
 * Runs particle effects on the CPU. Update feeds frame time to Simulate, which ages and moves the
 * live particles, drops the dead, then turns bursts and the steady rate into Emit calls that end
 * in Spawn. Play, Pause and Stop work by changing `state` and `emitting`, two separate values: a
 * system can be Playing with emission over while its last particles fade. Enabled systems are kept
 * in a list that enabledSystems hands out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ComponentList.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
ComponentList<ParticleSystem>& Enabled() {
    static ComponentList<ParticleSystem> list;
    return list;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // Only a stopped system starts its cycle afresh; a paused one goes on from where it was.
        if (system.state == State::Stopped) {
            system.cycleTime = 0.0f;
            system.rateAccumulator = 0.0f;
        }
        system.state = State::Playing;
        system.emitting = true;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        if (system.state == State::Playing) {
            system.state = State::Paused;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& system) {
        system.emitting = false;
        if (clear || system.live.empty()) {
            system.live.clear();
            system.state = State::Stopped;
        } else if (system.state == State::Paused) {
            // Simulate skips paused systems, so the particles left would hang in place and the
            // system would not reach Stopped.
            system.state = State::Playing;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.live.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleSystem::Spawn() {
    // At the cap new particles are dropped, not queued.
    if (particleCount() >= maxParticles) {
        return;
    }
    glm::vec3 direction;
    glm::vec3 offset;
    if (shape == Shape::Sphere) {
        // An even pick of height on the unit sphere gives even directions over its surface;
        // picking a latitude evenly would crowd the poles.
        const float z = Random::Range(-1.0f, 1.0f);
        const float angle = Random::Range(0.0f, glm::two_pi<float>());
        const float ring = std::sqrt(1.0f - z * z);
        direction = {ring * std::cos(angle), z, ring * std::sin(angle)};
        offset = direction * shapeRadius * Random::value();
    } else {
        // The square root offsets the smaller area near the axis; without it directions would
        // bunch there.
        const float spread = glm::radians(shapeAngle) * std::sqrt(Random::value());
        const float angle = Random::Range(0.0f, glm::two_pi<float>());
        const glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
        direction = around * std::sin(spread) + glm::vec3(0, std::cos(spread), 0);
        offset = around * shapeRadius * std::sqrt(Random::value());
    }
    Particle particle{};
    particle.velocity = direction * Random::Range(startSpeedMin, startSpeedMax);
    particle.position = offset;
    // A world-space particle takes the pose once, at birth, and later moves of the object leave it
    // alone.
    if (worldSpace) {
        const Transform& pose = transform();
        particle.position = pose.TransformPoint(offset);
        particle.velocity = pose.TransformDirection(particle.velocity);
    }
    particle.lifetime = Random::Range(startLifetimeMin, startLifetimeMax);
    particle.size = Random::Range(startSizeMin, startSizeMax);
    particle.color = startColor;
    live.push_back(particle);
}

// The range is half open, so a burst on the border of two steps fires once.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (state != State::Playing) {
        return;
    }
    const glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    for (Particle& particle : live) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Dead particles go before emission, which frees their places under maxParticles; new ones are
    // not aged until the next step.
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (emitting) {
        float from = cycleTime;
        float to = cycleTime + seconds;
        // A long step may cross the cycle's end. With duration 1, cycleTime 0.9 and a step of 0.3,
        // bursts in [0.9, 1) fire, then those in [0, 0.2), and cycleTime becomes 0.2. A zero
        // duration would loop forever without the last test.
        while (to >= duration && looping && duration > 0.0f) {
            EmitBursts(from, duration);
            from = 0.0f;
            to -= duration;
        }
        EmitBursts(from, std::min(to, duration));
        cycleTime = to;
        const float emitSeconds = looping ? seconds : std::max(0.0f, std::min(seconds, duration - from));
        rateAccumulator += rateOverTime * emitSeconds;
        // The fraction carries over. At rate 10 and steps of 0.016 s each adds 0.16, so the
        // seventh reaches 1.12, emits one and keeps 0.12.
        const int due = static_cast<int>(rateAccumulator);
        rateAccumulator -= float(due);
        Emit(due);
        if (!looping && cycleTime >= duration) {
            emitting = false;
        }
    }
    if (!emitting && live.empty()) {
        state = State::Stopped;
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.lifetime > 0.0f ? std::min(particle.age / particle.lifetime, 1.0f) : 1.0f;
    const Color over = Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    return {particle.color.r * over.r, particle.color.g * over.g, particle.color.b * over.b,
            particle.color.a * over.a};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = particle.lifetime > 0.0f ? std::min(particle.age / particle.lifetime, 1.0f) : 1.0f;
    return particle.size * Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
}

// Defaults give 10 x 1 + 1 = 11; a burst of 30 adds 30 x 2, as particles of one cycle can overlap
// the next, making 71. Direct Emit calls are not counted.
size_t ParticleSystem::PeakParticles() const {
    const float lifetime = std::max(startLifetimeMax, 0.0f);
    // Bursts of every cycle a particle can outlive, and the steady rate over one lifetime.
    const float cycles = duration > 0.0f ? std::ceil(lifetime / duration) + 1.0f : 1.0f;
    float peak = std::ceil(std::max(rateOverTime, 0.0f) * lifetime) + 1.0f;
    for (const Burst& burst : bursts) {
        peak += static_cast<float>(std::max(burst.count, 0)) * cycles;
    }
    return static_cast<size_t>(std::clamp(peak, 0.0f, static_cast<float>(std::max(maxParticles, 0))));
}

void ParticleSystem::Awake() {
    // Room for as many as can live at once, made as the effect loads rather than as it plays.
    live.reserve(PeakParticles());
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::OnEnable() {
    Enabled().Add(this);
}

void ParticleSystem::OnDisable() {
    Enabled().Remove(this);
}

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() {
    return Enabled().all();
}

}  // namespace Engine
