#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

struct Particle {
    Vector3 position; ///< in world space, unless the system is local
    Vector3 velocity;
    Color color;
    float size;
    float rotation; ///< radians
    float spin;     ///< radians a second
    float age;
    float lifetime;
};

/// Emits and moves particles, with or without a window; a ParticleRenderer on the same object draws them.
/// Each Vector2 below is a range that a particle draws its value from. The system has random numbers of its own,
/// so the quality of effects never changes the course of a game.
class ParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    bool playOnActivate = true;
    bool loop = true;
    bool prewarm = false;    ///< starts as if it had been running for a lifetime
    float duration = 1.0f;   ///< seconds of one cycle
    bool localSpace = false; ///< particles move with the object
    bool unscaledTime = false;

    bool emitting = true;       ///< while false nothing is born, bursts included
    float emissionRate = 10.0f; ///< a second
    int burst = 0;              ///< born at once at the start of each cycle
    int maxParticles = 100;

    Vector3 box;                  ///< size of the space around the object in which they are born
    Vector3 direction = kForward; ///< in the object's frame
    float spread = 0.0f;          ///< degrees off the direction; 180 is any way
    Vector2 speed{1.0f};
    float inheritVelocity = 0.0f; ///< share of the object's own velocity
    Vector2 lifetime{1.0f};
    Vector2 size{1.0f};
    Vector2 rotation; ///< degrees
    Vector2 spin;     ///< degrees a second
    Color startColor = kWhite;

    Vector3 acceleration; ///< gravity and wind
    float drag = 0.0f;    ///< share of the velocity lost in a second
    float flutter = 0.0f; ///< metres a second of sideways wander
    /// Particles that leave the box come back in at its other side, so a few can fill the air around a fast camera.
    bool wrapInBox = false;

    /// Starts a cycle, unless one is running.
    void Play();
    /// Starts a cycle afresh. Living particles stay.
    void Restart();
    /// Ends emission. Living particles stay.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsPlaying() const { return m_playing; }
    /// Playing, or with particles left.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    std::span<const Particle> Particles() const { return m_particles; }

    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;

private:
    void Simulate(float delta);
    void MoveParticles(float delta);
    void WrapParticles();
    void EmitOverTime(float delta);
    /// `age` is how long ago in this frame it was born, at `origin`.
    void Spawn(Vector3 origin, float age);
    float Draw(Vector2 range);

    std::vector<Particle> m_particles;
    Random m_random;
    Vector3 m_lastPosition;
    Vector3 m_velocity;
    float m_cycleTime = 0.0f;
    float m_owed = 0.0f; ///< the fraction of a particle carried over to the next frame
    bool m_playing = false;
    bool m_burstDue = false;
    bool m_settled = false; ///< it has had a frame since activation, so m_lastPosition means something
};
