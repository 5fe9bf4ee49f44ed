#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture;

// A small CPU particle effect drawn as camera-facing quads. Emits by rate and bursts over cycles of
// `duration` game seconds; each particle lives its lifetime, moves with its velocity and gravity and
// blends its colour and size over its life. Play, Pause and Stop act on child systems too by default.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 1;
    };
    enum class Shape { Sphere = 0, Cone = 1 };  // a cone opens around the object's up (+Y)
    struct Particle {
        glm::vec3 position;  // world space, or the object's space when not worldSpace
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 1.0f;
    float startSizeMin = 0.2f, startSizeMax = 0.2f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times 9.81 downwards
    float rateOverTime = 10.0f;    // particles per second
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    float shapeAngle = 25.0f;  // degrees, cone only
    float shapeRadius = 0.1f;
    // Multiplies the start colour and size from the first value at birth to the second at death.
    Color colorOverLifetimeStart = Color::white();
    Color colorOverLifetimeEnd = Color::white();
    float sizeOverLifetimeStart = 1.0f, sizeOverLifetimeEnd = 1.0f;
    bool worldSpace = true;
    int maxParticles = 1000;
    bool additive = false;
    std::shared_ptr<Texture> texture;  // null: a soft round dot

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Ends emission; live particles fade out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return state == State::Stopped; }
    bool isEmitting() const { return state == State::Playing && emitting; }
    int particleCount() const { return static_cast<int>(live.size()); }
    const std::vector<Particle>& particles() const { return live; }
    float time() const { return cycleTime; }
    // Colour and size of a particle now, with the over-life curves applied.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // The most particles its emission can keep alive at once (never above maxParticles).
    size_t PeakParticles() const;
    // Advances the effect by `seconds` of game time (Update does this every frame).
    void Simulate(float seconds);
    static const std::vector<ParticleSystem*>& enabledSystems();

private:
    enum class State { Stopped, Playing, Paused };
    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action&& action);
    void EmitBursts(float from, float to);
    void Spawn();

    std::vector<Particle> live;
    State state = State::Stopped;
    bool emitting = false;
    float cycleTime = 0.0f;
    float rateAccumulator = 0.0f;
};

}  // namespace Engine
