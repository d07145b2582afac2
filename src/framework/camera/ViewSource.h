#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/camera/TQCameraViewpointInfo.h"

namespace TQ_GameplayFramework {

/// Works out a view for as long as some camera manager is looking through it.
template <class Manager>
class ViewSource {
public:
    /// Whether anything views it. (Component::IsActive tells whether it is enabled.)
    bool IsViewed() const { return !m_viewers.empty(); }
    const TQCameraViewpointInfo& GetViewpointInfo() const { return CurrentViewpointInfo; }

    void NotifyStartView(Manager& viewer) {
        const bool wasViewed = IsViewed();
        if (std::ranges::find(m_viewers, &viewer, &Handle<Manager>::Get) == m_viewers.end())
            m_viewers.emplace_back(&viewer);
        OnStartView(viewer);
        if (!wasViewed && IsViewed())
            InternalOnBecomeActive();
    }

    void NotifyEndView(Manager& viewer) {
        const bool wasViewed = IsViewed();
        std::erase_if(m_viewers, [&](const Manager* listed) { return listed == &viewer; });
        OnEndView(viewer);
        if (wasViewed && !IsViewed())
            InternalOnBecomeInactive();
    }

    void InternalOnBecomeActive() { CurrentViewpointInfo = OnBecomeActive(); }
    void InternalOnBecomeInactive() { OnBecomeInactive(); }
    virtual bool CanBecomeActive() { return true; }

    float baseFieldOfView = 60.0f; ///< degrees
    TQCameraViewpointInfo CurrentViewpointInfo;

protected:
    ~ViewSource() = default;

    virtual void OnStartView(Manager& /*viewer*/) {}
    virtual void OnEndView(Manager& /*viewer*/) {}
    /// When the first viewer arrives; gives the opening view.
    virtual TQCameraViewpointInfo OnBecomeActive() = 0;
    /// When the last viewer leaves.
    virtual void OnBecomeInactive() = 0;
    virtual TQCameraViewpointInfo UpdateViewInfo() = 0;

    const std::vector<Handle<Manager>>& Viewers() const { return m_viewers; }

    /// For each late frame.
    void UpdateViewers() {
        if (!IsViewed())
            return;
        CurrentViewpointInfo = UpdateViewInfo();
        for (Manager* viewer : m_viewers) {
            if (viewer)
                viewer->OnViewpointUpdated();
        }
    }

    void SendViewersOn() {
        // A copy, since each viewer that moves on leaves the list.
        for (Manager* viewer : std::vector(m_viewers)) {
            if (viewer)
                viewer->GoToNextViewpoint();
        }
    }

private:
    std::vector<Handle<Manager>> m_viewers;
};

} // namespace TQ_GameplayFramework
