#pragma once

#include "framework2/camera/CinematicShot.h"

namespace TQGameplay {

/// A shot that plays the default clip of the ClipPlayer on its object.
class TQCinematicViewpoint : public CinematicShot {
public:
    static void Describe(TypeBuilder<TQCinematicViewpoint>& type);

    static inline Event<> OnLastCinematicViewpointEnd;

protected:
    void StartMotion() override;
    bool IsMoving() const override;
    void AnnounceSequenceEnd() const override { OnLastCinematicViewpointEnd.Raise(); }
    void OnBecomeInactive() override;
};

} // namespace TQGameplay
