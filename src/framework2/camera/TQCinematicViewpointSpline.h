#pragma once

#include "framework2/camera/CinematicShot.h"
#include "framework2/camera/SplineFollower.h"

namespace TQGameplay {

/// A shot that rides the SplineFollower on its object, which goes on to the end of its path even unseen.
class TQCinematicViewpointSpline : public CinematicShot {
public:
    static void Describe(TypeBuilder<TQCinematicViewpointSpline>& type) {
        type.Name("TQGameplay.TQCinematicViewpointSpline").Base<CinematicShot>();
    }

    static inline Event<> OnLastCinematicViewpointEnd;

protected:
    void StartMotion() override {
        m_spline = GetComponent<SplineFollower>();
        if (m_spline)
            m_spline->FollowSpline();
    }
    bool IsMoving() const override { return m_spline && m_spline->IsMoving(); }
    void AnnounceSequenceEnd() const override { OnLastCinematicViewpointEnd.Raise(); }

private:
    Handle<SplineFollower> m_spline;
};

} // namespace TQGameplay
