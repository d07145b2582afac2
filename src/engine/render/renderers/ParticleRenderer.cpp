/*
 * Turns the particles of a ParticleSystem into camera-facing quads of four vertices each, built
 * anew in each Submit. OnActivate looks the system up once; WorldBounds and Submit then only read
 * its particles, and give nothing without one. For each particle Submit works out place, size and
 * colour, and caps the size by its share of the picture. The quad's axes come from Stretched when
 * `stretch` is above 0, and otherwise from Turned.
 */
#include "engine/render/renderers/ParticleRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/renderers/ParticleSystem.h"

namespace {

/// From a particle's centre to the middles of its right and top edges.
struct QuadAxes {
    Vector3 right;
    Vector3 up;
};

QuadAxes Turned(const View& view, float radians, float halfSize) {
    const float sine = std::sin(radians) * halfSize;
    const float cosine = std::cos(radians) * halfSize;
    return {view.right * cosine + view.up * sine, view.up * cosine - view.right * sine};
}

// The quad ends up as long as its size plus the motion seen across the view. With a halfSize of
// 0.1 and 0.6 m of such motion, `up` is 0.1 + 0.3 = 0.4 long, so the quad measures 0.8 by 0.2.
QuadAxes Stretched(const View& view, Vector3 motion, float halfSize) {
    const Vector3 across = ProjectOnPlane(motion, view.forward);
    const Vector3 along = Normalized(across);
    // Motion straight along the view has no direction in the picture, so a plain square is drawn.
    if (along == kZero)
        return Turned(view, 0.0f, halfSize);
    return {Cross(along, view.forward) * halfSize, along * halfSize + across * 0.5f};
}

float LargestValue(const Curve& curve) {
    float largest = 0.0f;
    for (const Curve::Key& key : curve.Keys())
        largest = std::max(largest, key.value);
    return largest;
}

} // namespace

void ParticleRenderer::Describe(TypeBuilder<ParticleRenderer>& type) {
    type.Name("ParticleRenderer").Base<Renderer>();
    type.Field("sizeOverLife", &ParticleRenderer::sizeOverLife);
    type.Field("alphaOverLife", &ParticleRenderer::alphaOverLife);
    type.Field("stretch", &ParticleRenderer::stretch);
    type.Field("lift", &ParticleRenderer::lift);
    type.Field("maxScreenShare", &ParticleRenderer::maxScreenShare);
}

Bounds ParticleRenderer::WorldBounds() const {
    if (!m_system || m_system->Particles().empty())
        return {};
    Bounds bounds;
    for (const Particle& particle : m_system->Particles())
        bounds.Include(particle.position);
    // Added before the transform, so that the scale of a local system widens the margin too. A
    // turned square reaches only about 0.71 of its size from its centre.
    const float margin = m_system->size.y * LargestValue(sizeOverLife);
    bounds = {bounds.min - margin, bounds.max + margin};
    return m_system->localSpace ? bounds.Transformed(GetTransform().Matrix()) : bounds;
}

void ParticleRenderer::Submit(DrawList& list) {
    if (!m_system)
        return;
    const View& view = list.GetView();
    const std::span<const Particle> particles = m_system->Particles();
    const Matrix4 toWorld = m_system->localSpace ? GetTransform().Matrix() : Matrix4(1.0f);
    const float scale = Length(Vector3(toWorld[1]));
    // How much of the picture's height one metre takes up, at a clip-space w of 1.
    const float sharePerMetre = (view.worldToClip * Vector4(view.up, 0.0f)).y / 2.0f;

    const DynamicDraw draw = StartDynamicDraw(GetTransform().Position());
    DynamicVertex* corners = list.AddQuads(draw, static_cast<int>(particles.size())).data();
    for (const Particle& particle : particles) {
        // Stays below 1 and cannot divide by zero, because ParticleSystem keeps only particles
        // whose lifetime is above their age.
        const float life = particle.age / particle.lifetime;
        const Vector3 position = toWorld * Vector4(particle.position, 1.0f);
        // Takes the place of clip-space w. Behind the camera it is 0, which shrinks the quad to
        // nothing.
        const float distance = view.orthographic ? 1.0f : std::max(Dot(position - view.position, view.forward), 0.0f);
        const float size = particle.size * sizeOverLife.Evaluate(life) * scale;
        // With a sharePerMetre of 0.5, a distance of 2 and a maxScreenShare of 0.3, size stops at
        // 0.3 * 2 / 0.5 = 1.2 m.
        const float halfSize = std::min(size, maxScreenShare * distance / sharePerMetre) / 2.0f;
        const Vector3 center = position + view.up * (2.0f * halfSize * lift);
        const QuadAxes axes = stretch > 0.0f
                                  ? Stretched(view, glm::mat3(toWorld) * particle.velocity * stretch, halfSize)
                                  : Turned(view, particle.rotation, halfSize);

        const Pixel color = Pixel::From(particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(life)));
        *corners++ = {center - axes.right + axes.up, {0.0f, 0.0f}, color};
        *corners++ = {center + axes.right + axes.up, {1.0f, 0.0f}, color};
        *corners++ = {center + axes.right - axes.up, {1.0f, 1.0f}, color};
        *corners++ = {center - axes.right - axes.up, {0.0f, 1.0f}, color};
    }
}

void ParticleRenderer::OnActivate() {
    Renderer::OnActivate();
    m_system = GetComponent<ParticleSystem>();
}
