#include "framework/camera/TQCameraViewpoint.h"

#include "engine/render/Camera.h"
#include "framework/camera/TQCameraManager.h"

namespace TQ_GameplayFramework {

void TQCameraViewpoint::Describe(TypeBuilder<TQCameraViewpoint>& type) {
    type.Name("TQ_GameplayFramework.TQCameraViewpoint").Base<TQFrameworkBehaviour>();
    type.Field("baseFieldOfView", &TQCameraViewpoint::baseFieldOfView);
}

void TQCameraViewpoint::OnBegin() {
    if (Camera* preview = GetComponent<Camera>())
        preview->SetEnabled(false);
}

void TQCameraViewpoint::LateTick() {
    if (!IsViewed())
        return;
    CurrentViewpointInfo = UpdateViewInfo();
    for (TQCameraManager* viewer : m_viewers) {
        if (viewer)
            viewer->OnViewpointUpdated();
    }
}

void TQCameraViewpoint::NotifyStartView(TQCameraManager& viewer) {
    const bool wasViewed = IsViewed();
    if (std::ranges::find(m_viewers, &viewer, &Handle<TQCameraManager>::Get) == m_viewers.end())
        m_viewers.emplace_back(&viewer);
    OnStartView(viewer);
    if (!wasViewed && IsViewed())
        InternalOnBecomeActive();
}

void TQCameraViewpoint::NotifyEndView(TQCameraManager& viewer) {
    const bool wasViewed = IsViewed();
    std::erase_if(m_viewers, [&](const TQCameraManager* listed) { return listed == &viewer; });
    OnEndView(viewer);
    if (wasViewed && !IsViewed())
        InternalOnBecomeInactive();
}

} // namespace TQ_GameplayFramework
