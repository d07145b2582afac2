/*
 * Runs a particle effect on the CPU, one step a frame. LateTick calls Simulate, which smooths the
 * emitter's velocity, moves the living particles, emits new ones while playing and finally wraps
 * them into the box. Emission goes through Spawn, which enforces maxParticles and draws each
 * particle's values from m_random. Play, Restart and Stop only change the state of the cycle;
 * particles that are already alive go on until their lifetime ends or Clear removes them.
 */
#include "engine/render/renderers/ParticleSystem.h"

namespace {

constexpr float kPrewarmStep = 0.05f; ///< seconds
/// An emitter that went faster than this was put somewhere else, and must not strew particles along the way.
constexpr float kJumpSpeed = 150.0f;
/// Seconds over which the emitter's velocity is averaged, so that a small hop does not fling particles.
constexpr float kVelocitySmoothing = 0.08f;
constexpr float kFlutterRate = 2.3f; ///< radians a second

/// Evenly over the cap of the sphere within `degrees` of `axis`.
Vector3 DirectionInCone(Random& random, Vector3 axis, float degrees) {
    // Equal slices along a sphere's axis have equal areas, so an even draw of the cosine spreads
    // directions evenly. For 60 degrees it lies between 0.5 and 1; for 180, between -1 and 1, the
    // whole sphere. `axis` must have length 1.
    const float along = random.Range(std::cos(degrees * kDegToRad), 1.0f);
    const Vector3 sideways = AngleAxis(random.Range(0.0f, 360.0f), axis) * Perpendicular(axis);
    return axis * along + sideways * std::sqrt(std::max(1.0f - along * along, 0.0f));
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Name("ParticleSystem").Base<Component>();
    type.Field("playOnActivate", &ParticleSystem::playOnActivate);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("localSpace", &ParticleSystem::localSpace);
    type.Field("unscaledTime", &ParticleSystem::unscaledTime);
    type.Field("emitting", &ParticleSystem::emitting);
    type.Field("emissionRate", &ParticleSystem::emissionRate);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("box", &ParticleSystem::box);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("inheritVelocity", &ParticleSystem::inheritVelocity);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("acceleration", &ParticleSystem::acceleration);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("flutter", &ParticleSystem::flutter);
    type.Field("wrapInBox", &ParticleSystem::wrapInBox);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (!m_playing)
        Restart();
}

void ParticleSystem::Restart() {
    m_playing = true;
    m_burstDue = true;
    m_cycleTime = 0.0f;
    m_owed = 0.0f;
}

void ParticleSystem::Stop() {
    m_playing = false;
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

// Works whether or not a cycle is running and ignores `emitting`; what exceeds maxParticles is
// dropped.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn(GetTransform().Position(), 0.0f);
}

void ParticleSystem::OnActivate() {
    // A negative maxParticles would turn into a huge unsigned size here.
    m_particles.reserve(std::max(maxParticles, 0));
    m_random = Random(Id().index);
    // The position is first read in LateTick, so moving the object between activation and that
    // frame does not count as motion.
    m_settled = false;
    if (playOnActivate)
        Restart();
}

void ParticleSystem::OnDeactivate() {
    Stop();
    Clear();
}

void ParticleSystem::LateTick() {
    if (!m_settled) {
        m_settled = true;
        m_lastPosition = GetTransform().Position();
        m_velocity = kZero;
        // Fills in a whole lifetime before the first visible frame: a lifetime.y of 2 takes about
        // 40 steps. The emitter stands still meanwhile, since m_lastPosition has just been set to
        // its position.
        for (float time = 0.0f; prewarm && time < lifetime.y; time += kPrewarmStep)
            Simulate(kPrewarmStep);
    }
    Simulate(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::Simulate(float delta) {
    // A paused clock gives a delta of 0, by which the velocity below could not be divided.
    if (delta <= 0.0f)
        return;
    const Vector3 position = GetTransform().Position();
    // At a delta of 0.02 s, a move of more than 3 m counts as a jump. It then adds nothing to the
    // velocity, and EmitOverTime sees an emitter that stood still.
    if (Distance(position, m_lastPosition) > kJumpSpeed * delta)
        m_lastPosition = position;
    // At a delta of 0.02 s the average goes a quarter of the way to the newest velocity.
    m_velocity = Lerp(m_velocity, (position - m_lastPosition) / delta, delta / kVelocitySmoothing);

    // Moving comes before emitting because Spawn already advances a newborn by its age; the other
    // way round it would move twice in its first frame.
    MoveParticles(delta);
    if (m_playing)
        EmitOverTime(delta);
    if (wrapInBox)
        WrapParticles();
    // Must stay last, as EmitOverTime spreads births between the old position and the new one.
    m_lastPosition = position;
}

void ParticleSystem::MoveParticles(float delta) {
    // Exponential decay makes the loss over a second independent of the frame rate: two steps of
    // 0.01 s keep as much as one of 0.02 s.
    const float kept = std::exp(-drag * delta);
    for (Particle& particle : m_particles) {
        particle.age += delta;
        particle.velocity = (particle.velocity + acceleration * delta) * kept;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        if (flutter > 0.0f) {
            // The lifetime differs from one particle to the next, so it serves as each one's phase.
            const float phase = particle.age * kFlutterRate + particle.lifetime * 1000.0f;
            // Shifts the position and not the velocity, so the wander neither builds up nor is
            // slowed by drag.
            particle.position += Vector3(std::sin(phase), 0.0f, std::cos(0.7f * phase)) * (flutter * delta);
        }
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::WrapParticles() {
    const Vector3 origin = localSpace ? kZero : GetTransform().Position();
    const glm::mat3 axes = glm::mat3_cast(localSpace ? kIdentity : GetTransform().Rotation());
    const Vector3 extent = glm::max(box, 0.01f);
    for (Particle& particle : m_particles) {
        // A vector times a rotation matrix is turned by its inverse, here into the frame of the
        // box.
        const Vector3 inBox = (particle.position - origin) * axes;
        // Takes away whole box lengths. With an extent of 10, a particle at 7 gives floor(1.2) = 1
        // and lands at -3, while one at 4 gives 0 and stays.
        particle.position -= axes * (glm::floor(inBox / extent + 0.5f) * extent);
    }
}

void ParticleSystem::EmitOverTime(float delta) {
    if (m_burstDue && emitting)
        Emit(burst);
    // Cleared even when `emitting` is off, so a burst missed that way is lost and not postponed.
    m_burstDue = false;

    // At a rate of 10 and a delta of 0.25 s, 2.5 are owed: two are born and 0.5 is carried over.
    // Nothing piles up while `emitting` is off.
    m_owed = emitting ? m_owed + std::max(emissionRate, 0.0f) * delta : 0.0f;
    const int count = FloorToInt(m_owed);
    m_owed -= static_cast<float>(count);
    // Spread over the frame and along the emitter's way, or a fast one would leave a row of clumps.
    for (int i = 0; i < count; ++i) {
        // Each birth gets a random moment in its own equal part of the frame: with two, one falls
        // in the first half and one in the second. A share of 1 is the end of the frame, hence an
        // age of 0.
        const float share = (static_cast<float>(i) + m_random.Value()) / static_cast<float>(count);
        Spawn(Lerp(m_lastPosition, GetTransform().Position(), share), (1.0f - share) * delta);
    }

    m_cycleTime += delta;
    if (m_cycleTime >= duration) {
        m_cycleTime = 0.0f;
        // Without `loop` the cycle ends here; with it, the next burst comes in the following step.
        m_playing = loop;
        m_burstDue = loop;
    }
}

void ParticleSystem::Spawn(Vector3 origin, float age) {
    if (std::ssize(m_particles) >= maxParticles)
        return;
    // Braces evaluate their values from left to right, so the random numbers go to x, y and z in a
    // fixed order.
    const Vector3 place = box * (Vector3{m_random.Value(), m_random.Value(), m_random.Value()} - 0.5f);
    const Vector3 heading = DirectionInCone(m_random, Normalized(direction), spread);

    Particle particle{.position = place, .velocity = heading * Draw(speed), .color = startColor, .age = age};
    // A local particle stays in the object's frame, so it needs neither `origin` nor the inherited
    // velocity; ParticleRenderer applies the object's matrix when drawing.
    if (!localSpace) {
        const Quaternion turn = GetTransform().Rotation();
        particle.position = origin + turn * particle.position;
        particle.velocity = turn * particle.velocity + m_velocity * inheritVelocity;
    }
    particle.position += particle.velocity * age;
    particle.size = Draw(size);
    particle.rotation = Draw(rotation) * kDegToRad;
    particle.spin = Draw(spin) * kDegToRad;
    particle.lifetime = Draw(lifetime);
    // A particle that would already have died within this frame is not added.
    if (particle.lifetime > age)
        m_particles.push_back(particle);
}

float ParticleSystem::Draw(Vector2 range) {
    return m_random.Range(range.x, range.y);
}
