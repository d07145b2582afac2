#pragma once

#include "framework/camera/ViewpointList.h"
#include "framework2/camera/TQCameraViewpoint.h"

namespace TQGameplay {

class TQController;

/// Carries a local player's camera, and puts it wherever the active one of its viewpoints says.
class TQCameraManager : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQCameraManager>& type);

    void OnActivate() override;
    void OnBeforeCull(Camera& camera) override;

    /// Replaces the list and shows the first.
    void SetViewpoints(std::vector<Handle<TQCameraViewpoint>> viewpoints);
    /// Shows it only if there is no active viewpoint.
    void AddViewpoint(TQCameraViewpoint* viewpoint);
    /// The camera moves on, to the first of the rest, only if this one was shown. The last to go stays the active one.
    void RemoveViewpoint(TQCameraViewpoint* viewpoint);

    /// One that is not listed changes nothing, though OnViewpointChanged still runs.
    void SetCurrentViewpoint(int index);
    void SetCurrentViewpoint(const TQCameraViewpoint& viewpoint) { SetCurrentViewpoint(GetViewpointIndex(&viewpoint)); }
    // Both wrap round.
    void GoToNextViewpoint();
    void GoToPreviousViewpoint();

    /// -1 when it is not listed.
    int GetViewpointIndex(const TQCameraViewpoint* viewpoint) const { return m_viewpoints.IndexOf(viewpoint); }
    int GetActiveViewpointIndex() const { return GetViewpointIndex(m_active); }
    TQCameraViewpoint* GetActiveViewpoint() const { return m_active; }
    Transform* GetViewpointTransform() const { return m_active ? &m_active->GetTransform() : nullptr; }

    void OnViewpointUpdated();
    void UpdateCameraComponent();
    virtual float GetDrawDistance() const;

    Handle<TQController> Controller;

protected:
    virtual void OnViewpointChanged() {}

private:
    Shared::ViewpointList<TQCameraViewpoint> m_viewpoints;
    Handle<TQCameraViewpoint> m_active;
};

} // namespace TQGameplay
