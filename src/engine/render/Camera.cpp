/*
 * Turns a camera's settings and transform into the view used for drawing, and converts points
 * between world, viewport and screen. The conversions all rest on HalfExtentsAt, which hides the
 * difference between perspective and orthographic, and the screen versions only scale the viewport
 * ones by the picture's size. Active cameras register themselves in the render system's list,
 * which Main and All read.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/assets/RenderTexture.h"

namespace {

constexpr float kSmallestExtent = 1e-6f;

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Name("Camera").Base<Component>();
    type.Field("orthographic", &Camera::orthographic);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* camera : All()) {
        if (camera->GetObject().Tag() == "MainCamera")
            return camera;
        if (!fallback && !camera->orthographic && !camera->targetTexture)
            fallback = camera;
    }
    return fallback;
}

std::span<Camera* const> Camera::All() {
    return RenderSystem::Get().cameras;
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Screen::Height();
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

View Camera::GetView() const {
    const Transform& transform = GetTransform();
    const Vector2 half = HalfExtentsAt(nearClip);
    const Matrix4 projection = orthographic
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    // This is the inverse rotation times a translation by minus the position: a point is first
    // moved relative to the camera, then turned into its axes. Scale is left out.
    const Matrix4 worldToCamera = glm::translate(glm::mat4_cast(Inverse(transform.Rotation())), -transform.Position());

    View view{transform.Position(), transform.Right(), transform.Up(), transform.Forward(), projection * worldToCamera};
    view.frustum = Frustum(view.worldToClip);
    view.orthographic = orthographic;
    view.cullDistance = farClip;
    view.camera = this;
    return view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = GetTransform().DirectionToLocal(world - GetTransform().Position());
    // A point in the camera's own plane would divide by zero in perspective, so a tiny distance
    // stands in. Behind the camera z is negative, which makes the extents negative and mirrors x
    // and y.
    const Vector2 half = HalfExtentsAt(std::abs(local.z) > kSmallestExtent ? local.z : kSmallestExtent);
    // With a 60 degree field of view, the half height at distance 10 is about 5.77, so a local y
    // of 5.77 gives 1, the top edge, and 0 gives 0.5.
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, then scales by the extents at that
    // depth. In perspective a z of 0 gives the camera's position whatever x and y are.
    const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * HalfExtentsAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(PixelWidth(), PixelHeight(), 1.0f);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelWidth(), PixelHeight(), 1.0f));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
    // Taking the direction from two points serves both projections: in perspective the rays spread
    // out, in orthographic they are parallel to the forward axis.
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::Render(const Shader* replacement) {
    RenderSystem::Get().Render(*this, replacement);
}

void Camera::OnActivate() {
    RenderSystem::Get().cameras.push_back(this);
}

void Camera::OnDeactivate() {
    std::erase(RenderSystem::Get().cameras, this);
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}
