#pragma once

#include <vector>

#include "framework/camera/TQCameraViewpointInfo.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

class TQCameraManager;

/// Works out a view each late frame, for as long as some camera manager is looking through it.
class TQCameraViewpoint : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQCameraViewpoint>& type);

    void OnBegin() override;
    void LateTick() override;

    /// Whether anything views it. (Component::IsActive tells whether it is enabled.)
    bool IsViewed() const { return !m_viewers.empty(); }
    const TQCameraViewpointInfo& GetViewpointInfo() const { return CurrentViewpointInfo; }

    void NotifyStartView(TQCameraManager& viewer);
    void NotifyEndView(TQCameraManager& viewer);
    void InternalOnBecomeActive() { CurrentViewpointInfo = OnBecomeActive(); }
    void InternalOnBecomeInactive() { OnBecomeInactive(); }

    virtual bool CanBecomeActive() { return true; }

    float baseFieldOfView = 60.0f; ///< degrees
    TQCameraViewpointInfo CurrentViewpointInfo;

protected:
    virtual void OnStartView(TQCameraManager& /*viewer*/) {}
    virtual void OnEndView(TQCameraManager& /*viewer*/) {}
    /// When the first viewer arrives; gives the opening view.
    virtual TQCameraViewpointInfo OnBecomeActive() = 0;
    /// When the last viewer leaves.
    virtual void OnBecomeInactive() = 0;
    virtual TQCameraViewpointInfo UpdateViewInfo() = 0;

    const std::vector<Handle<TQCameraManager>>& Viewers() const { return m_viewers; }

private:
    std::vector<Handle<TQCameraManager>> m_viewers;
};

} // namespace TQ_GameplayFramework
