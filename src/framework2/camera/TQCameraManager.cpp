/*
 * Keeps a list of viewpoints with one active, and poses the camera from that one. Changes of the
 * active viewpoint go through SetCurrentViewpoint, which tells the old one that the view ends and
 * the new one that it starts. OnViewpointUpdated then copies the active one's view to the camera.
 * The camera is enabled according to the list, not the active viewpoint.
 */
#include "framework2/camera/TQCameraManager.h"

#include "framework/camera/CameraControl.h"
#include "framework2/level/TQLevelInfo.h"
#include "framework2/quality/TQQualitySettings.h"

namespace TQGameplay {

void TQCameraManager::Describe(TypeBuilder<TQCameraManager>& type) {
    type.Name("TQGameplay.TQCameraManager").Base<TQFrameworkBehaviour>();
}

void TQCameraManager::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    UpdateCameraComponent();
    Shared::SetCameraHorizon(GetObject(), GetDrawDistance());
}

void TQCameraManager::OnBeforeCull(Camera&) {
    if (const TQLevelInfo* level = TQLevelInfo::Instance())
        level->UpdateSunPosition();
}

void TQCameraManager::SetViewpoints(std::vector<Handle<TQCameraViewpoint>> viewpoints) {
    m_viewpoints.Assign(std::move(viewpoints));
    SetCurrentViewpoint(0);
    UpdateCameraComponent();
}

void TQCameraManager::AddViewpoint(TQCameraViewpoint* viewpoint) {
    if (!viewpoint)
        return;
    m_viewpoints.Add(*viewpoint);
    if (!m_active)
        SetCurrentViewpoint(*viewpoint);
    UpdateCameraComponent();
}

void TQCameraManager::RemoveViewpoint(TQCameraViewpoint* viewpoint) {
    if (!viewpoint)
        return;
    // Must come before GoToNextViewpoint: the removed viewpoint then has index -1, and the search
    // for the next one starts from there.
    m_viewpoints.RemoveAll(*viewpoint);
    viewpoint->NotifyEndView(*this);
    if (viewpoint == m_active)
        GoToNextViewpoint();
    UpdateCameraComponent();
}

void TQCameraManager::SetCurrentViewpoint(int index) {
    if (TQCameraViewpoint* next = m_viewpoints.At(index)) {
        if (m_active)
            m_active->NotifyEndView(*this);
        // Set before the notice, so that a viewpoint which asks for the active one while starting
        // finds itself.
        m_active = next;
        next->NotifyStartView(*this);
    }
    OnViewpointChanged();
}

void TQCameraManager::GoToNextViewpoint() {
    const int active = GetActiveViewpointIndex();
    const int next = m_viewpoints.NextAvailable(active).value_or(active);
    // With no other viewpoint to go to, the current one is not restarted. An empty list still
    // passes, so that OnViewpointChanged runs.
    if (next != active || m_viewpoints.IsEmpty())
        SetCurrentViewpoint(next);
}

void TQCameraManager::GoToPreviousViewpoint() {
    const int count = std::max(m_viewpoints.Count(), 1);
    // Twice the count keeps the sum from going negative even at index -1: with one viewpoint, -1 -
    // 1 + 2 is 0. With three and the first active, 5 % 3 gives 2, the last. The minimum of 1
    // prevents a division by zero.
    SetCurrentViewpoint((GetActiveViewpointIndex() - 1 + 2 * count) % count);
}

void TQCameraManager::OnViewpointUpdated() {
    if (m_active)
        Shared::ShowView(GetObject(), m_active->GetViewpointInfo());
}

void TQCameraManager::UpdateCameraComponent() {
    // After the last viewpoint is removed this turns the camera off, although `m_active` may still
    // point to it.
    Shared::SetCameraEnabled(GetObject(), !m_viewpoints.IsEmpty());
}

float TQCameraManager::GetDrawDistance() const {
    return TQQualitySettings::Values.drawDistance;
}

} // namespace TQGameplay
