/*
 * Keeps a list of viewpoints and passes the view of the active one to the camera on its own
 * object. A change of view goes through SetCurrentViewpoint by index, which tells the old
 * viewpoint that it has lost this viewer before telling the new one that it has gained it. From
 * then on the viewpoint drives the manager: in each late frame it calls OnViewpointUpdated, which
 * copies the pose and field of view across.
 */
#include "framework/camera/TQCameraManager.h"

#include "framework/camera/CameraControl.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/players/TQController.h"
#include "framework/quality/TQQualitySettings.h"

namespace TQ_GameplayFramework {

void TQCameraManager::Describe(TypeBuilder<TQCameraManager>& type) {
    type.Name("TQ_GameplayFramework.TQCameraManager").Base<TQFrameworkBehaviour>();
}

void TQCameraManager::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    UpdateCameraComponent();
    SetCameraHorizon(GetObject(), GetDrawDistance());
}

void TQCameraManager::OnBeforeCull(Camera&) {
    if (TQLevelInfo* level = TQLevelInfo::Instance())
        level->UpdateSunPosition();
}

TQController* TQCameraManager::Controller() const {
    return m_controller;
}

void TQCameraManager::SetController(TQController* controller) {
    m_controller = controller;
}

void TQCameraManager::SetViewpoints(std::vector<Handle<TQCameraViewpoint>> viewpoints) {
    m_viewpoints.Assign(std::move(viewpoints));
    // The former active viewpoint is still held in m_activeViewpoint, so it gets its NotifyEndView
    // here even though it has just left the list.
    SetCurrentViewpoint(0);
    UpdateCameraComponent();
}

void TQCameraManager::AddViewpoint(TQCameraViewpoint& viewpoint) {
    m_viewpoints.Add(viewpoint);
    // The viewpoint must already be in the list at this point, because it is turned into an index,
    // and an unlisted one gives -1 and shows nothing.
    if (!m_activeViewpoint)
        SetCurrentViewpoint(viewpoint);
    UpdateCameraComponent();
}

void TQCameraManager::RemoveViewpoint(TQCameraViewpoint& viewpoint) {
    m_viewpoints.RemoveAll(viewpoint);
    viewpoint.NotifyEndView(*this);
    // Forgotten, so that a manager left with no viewpoint shows the next one that it is given.
    if (m_activeViewpoint == &viewpoint)
        m_activeViewpoint = nullptr;
    // If the removed viewpoint was the active one, the active index is now -1 and the search
    // starts at (-1 + 1) % count = 0, the front of the list. Otherwise it starts just after the
    // viewpoint being shown.
    GoToNextViewpoint();
    UpdateCameraComponent();
}

void TQCameraManager::SetCurrentViewpoint(int index) {
    if (TQCameraViewpoint* next = m_viewpoints.At(index)) {
        // Choosing the viewpoint that is already active ends and restarts it. If this manager is
        // its only viewer, it goes through OnBecomeInactive and OnBecomeActive again.
        if (m_activeViewpoint)
            m_activeViewpoint->NotifyEndView(*this);
        m_activeViewpoint = next;
        next->NotifyStartView(*this);
    }
    OnViewpointChanged();
}

void TQCameraManager::GoToNextViewpoint() {
    if (m_viewpoints.IsEmpty()) {
        OnViewpointChanged();
        return;
    }
    const int active = GetActiveViewpointIndex();
    // With three viewpoints and index 2 active, the candidates are 0, 1 and then 2 itself. If none
    // can become active, value_or gives the active index back and nothing is restarted.
    if (const int next = m_viewpoints.NextAvailable(active).value_or(active); next != active)
        SetCurrentViewpoint(next);
}

Transform* TQCameraManager::GetViewpointTransform() const {
    return m_activeViewpoint ? &m_activeViewpoint->GetTransform() : nullptr;
}

void TQCameraManager::OnViewpointUpdated() {
    if (m_activeViewpoint)
        ShowView(GetObject(), m_activeViewpoint->GetViewpointInfo());
}

void TQCameraManager::UpdateCameraComponent() {
    SetCameraEnabled(GetObject(), !m_viewpoints.IsEmpty());
}

float TQCameraManager::GetDrawDistance() const {
    return TQQualitySettings::drawDistance;
}

} // namespace TQ_GameplayFramework
