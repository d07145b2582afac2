#pragma once

#include "framework/camera/TQCameraViewpoint.h"
#include "framework/players/TQPawn.h"

namespace TQ_GameplayFramework {

/// A viewpoint that a pawn makes for itself. The target is set just after the viewpoint has been activated.
class TQPawnViewpoint : public TQCameraViewpoint {
public:
    static void Describe(TypeBuilder<TQPawnViewpoint>& type) {
        type.Name("TQ_GameplayFramework.TQPawnViewpoint").Base<TQCameraViewpoint>();
    }

    TQPawn* TargetPawn() const { return m_targetPawn; }
    void SetTargetPawn(TQPawn* pawn) { m_targetPawn = pawn; }

private:
    Handle<TQPawn> m_targetPawn;
};

} // namespace TQ_GameplayFramework
