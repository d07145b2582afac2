/*
 * Works out how brightly, how large and where on the screen a light's flare shows. Active flares
 * enter themselves in a shared list, through which the batch updates and draws them. Update
 * combines fades at the screen's edge and with distance with a ray cast for obstacles, then eases
 * the brightness towards the result.
 */
#include "presentation/flares/LensFlare.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace TQ_SnowboardGame {

namespace {

// A light just outside the picture still strikes the lens. 1 is the edge of the screen.
constexpr float kEdgeFadeStart = 0.9f;
constexpr float kEdgeFadeEnd = 1.4f;
constexpr float kFarFadeStart = 0.6f; ///< of the reach
/// Metres around the light that are its own housing.
constexpr float kClearance = 0.5f;

std::vector<LensFlare*> s_active;

} // namespace

void LensFlare::Element::Describe(TypeBuilder<Element>& type) {
    type.Name("TQ_SnowboardGame.LensFlareElement");
    type.Field("shape", &Element::shape);
    type.Field("position", &Element::position);
    type.Field("size", &Element::size);
    type.Field("color", &Element::color);
}

void LensFlare::Describe(TypeBuilder<LensFlare>& type) {
    type.Name("TQ_SnowboardGame.LensFlare").Base<Component>();
    type.Field("elements", &LensFlare::elements);
    type.Field("occluders", &LensFlare::occluders);
    type.Field("fadeSeconds", &LensFlare::fadeSeconds);
    type.Field("fullSizeDistance", &LensFlare::fullSizeDistance);
    type.Field("reach", &LensFlare::reach);
}

// The span looks straight into the shared list, so activating or deactivating a flare while
// walking it can invalidate it.
std::span<LensFlare* const> LensFlare::All() {
    return s_active;
}

void LensFlare::Update(const Camera& camera, float seconds) {
    const Vector3 viewport = camera.WorldToViewportPoint(GetTransform().Position());
    // Behind the camera or out of reach the flare goes dark at once, without fading. Position and
    // scale keep their old values, which do not show at zero brightness.
    if (viewport.z <= 0.0f || viewport.z >= reach) {
        m_brightness = 0.0f;
        return;
    }
    // With a full size distance of 10, a lamp at depth 40 shows its elements at a quarter of their
    // size.
    m_scale = viewport.z > fullSizeDistance ? fullSizeDistance / viewport.z : 1.0f;
    m_screenPosition = Vector2(viewport) * 2.0f - 1.0f;
    // The larger of the two axes counts, so the fade follows the screen's rectangular edge and not
    // a circle.
    const float outwards = std::max(std::abs(m_screenPosition.x), std::abs(m_screenPosition.y));
    float wanted = 1.0f - SmoothStep(kEdgeFadeStart, kEdgeFadeEnd, outwards);
    wanted *= 1.0f - SmoothStep(kFarFadeStart, 1.0f, viewport.z / reach);
    // The ray is cast only for a flare that would otherwise show.
    if (wanted > 0.0f && IsHiddenFrom(camera.GetTransform().Position()))
        wanted = 0.0f;
    // With 0.15 seconds to fade, a frame of 0.03 moves the brightness by at most 0.2.
    m_brightness = fadeSeconds > 0.0f ? MoveTowards(m_brightness, wanted, seconds / fadeSeconds) : wanted;
}

void LensFlare::OnActivate() {
    s_active.push_back(this);
}

void LensFlare::OnDeactivate() {
    std::erase(s_active, this);
}

bool LensFlare::IsHiddenFrom(Vector3 eye) const {
    const Vector3 toLight = GetTransform().Position() - eye;
    // Stops short of the light so that its own housing does not hide it.
    return Physics::Raycast({eye, Normalized(toLight)}, Length(toLight) - kClearance, occluders).has_value();
}

} // namespace TQ_SnowboardGame
