/*
 * Flies the camera by pointer while the usual camera is switched off. ToggleEnabled, offered as a
 * cheat while the component is active, flips m_isEnabled and gives the manager and the viewpoints
 * the opposite state, so that the two do not drive the camera together. LateTick then moves or
 * turns the transform by steps that grow with m_timePressed until the press ends.
 */
#include "riding/cameras/SnowboardDebugCamera.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/session/SnowboardCheat.h"
#include "riding/cameras/SnowboardCameraManager.h"

namespace TQ_SnowboardGame {
namespace {

constexpr std::string_view kCheatName = "Toggle Debug Camera";
// Covers the middle 60% of each axis: a pointer at 75% of the width is 0.25 from the centre and
// still moves instead of turning.
constexpr float kMiddleHalfSize = 0.3f;

} // namespace

void SnowboardDebugCamera::Describe(TypeBuilder<SnowboardDebugCamera>& type) {
    type.Name("TQ_SnowboardGame.SnowboardDebugCamera").Base<Component>();
}

void SnowboardDebugCamera::OnActivate() {
    SnowboardCheat::AddCheat(kCheatName, [this] { ToggleEnabled(); });
}

void SnowboardDebugCamera::OnDeactivate() {
    // The cheat's callback holds this component by pointer, so it must not outlive the activation.
    SnowboardCheat::RemoveCheat(kCheatName);
}

void SnowboardDebugCamera::ToggleEnabled() {
    m_isEnabled = !m_isEnabled;
    if (SnowboardCameraManager* manager = GetComponent<SnowboardCameraManager>())
        manager->SetEnabled(!m_isEnabled);
    for (TQCameraViewpoint* viewpoint : Scenes::FindComponents<TQCameraViewpoint>())
        viewpoint->SetEnabled(!m_isEnabled);
}

Vector2 SnowboardDebugCamera::GetTouchPosition() {
    return Input::PointerButton().held ? Input::PointerPosition() / Screen::Size() - 0.5f : Vector2();
}

void SnowboardDebugCamera::LateTick() {
    if (!m_isEnabled)
        return;
    const Vector2 press = GetTouchPosition();
    // A pointer held at the exact centre also gives zero, and so counts as released.
    if (press == Vector2()) {
        m_timePressed = 0.0f;
        return;
    }

    m_timePressed += Time::Delta();
    Transform& transform = GetTransform();
    if (std::abs(press.x) <= kMiddleHalfSize && std::abs(press.y) <= kMiddleHalfSize) {
        // Only the sign of y matters here, so distance from the centre does not change the speed;
        // the time held does.
        transform.SetPosition(transform.Position() + transform.Forward() * Sign(press.y) * m_timePressed);
    } else {
        transform.RotateLocal(kUp * press.x * m_timePressed);
        transform.RotateLocal(kRight * -press.y * m_timePressed);
        // Turning about two local axes in succession builds up roll; zeroing z keeps the horizon
        // level.
        transform.SetEuler(transform.Euler() * Vector3(1.0f, 1.0f, 0.0f));
    }
}

} // namespace TQ_SnowboardGame
