#pragma once

#include "framework/camera/TQCameraViewpoint.h"
#include "framework/camera/ViewpointList.h"

namespace TQ_GameplayFramework {

class TQController;

/// Carries a local player's camera, and puts it wherever the active one of its viewpoints says.
class TQCameraManager : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQCameraManager>& type);

    void OnActivate() override;
    void OnBeforeCull(Camera& camera) override;

    TQController* Controller() const;
    void SetController(TQController* controller);

    /// Replaces the list and shows the first.
    void SetViewpoints(std::vector<Handle<TQCameraViewpoint>> viewpoints);
    /// Shows it only if nothing is shown yet.
    void AddViewpoint(TQCameraViewpoint& viewpoint);
    /// Moves on to the next viewpoint, whether or not this one was shown.
    void RemoveViewpoint(TQCameraViewpoint& viewpoint);

    /// One that is not listed changes nothing, though OnViewpointChanged still runs.
    void SetCurrentViewpoint(int index);
    void SetCurrentViewpoint(const TQCameraViewpoint& viewpoint) { SetCurrentViewpoint(GetViewpointIndex(&viewpoint)); }
    /// Stays where it is when no other can become active.
    void GoToNextViewpoint();
    /// Does not wrap round.
    void GoToPreviousViewpoint() { SetCurrentViewpoint(GetActiveViewpointIndex() - 1); }

    const ViewpointList<TQCameraViewpoint>& Viewpoints() const { return m_viewpoints; }
    /// -1 when it is not listed.
    int GetViewpointIndex(const TQCameraViewpoint* viewpoint) const { return m_viewpoints.IndexOf(viewpoint); }
    int GetActiveViewpointIndex() const { return GetViewpointIndex(m_activeViewpoint); }
    TQCameraViewpoint* GetActiveViewpoint() const { return m_activeViewpoint; }
    Transform* GetViewpointTransform() const;

    /// Takes over the active viewpoint's view.
    void OnViewpointUpdated();
    /// The camera is on while there is any viewpoint.
    void UpdateCameraComponent();
    virtual float GetDrawDistance() const;

protected:
    virtual void OnViewpointChanged() {}

private:
    ViewpointList<TQCameraViewpoint> m_viewpoints;
    Handle<TQCameraViewpoint> m_activeViewpoint;
    Handle<TQController> m_controller;
};

} // namespace TQ_GameplayFramework
