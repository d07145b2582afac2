#pragma once

#include "framework/camera/TQPawnViewpoint.h"
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

/// Base of the viewpoints that travel with a rider. The object carries a rigid body and a collider, which keep it out
/// of the scenery. Once the rider is gone it holds still.
class RiderViewpoint : public TQPawnViewpoint {
public:
    SnowboardPawn* TargetPawn() const { return dynamic_cast<SnowboardPawn*>(TQPawnViewpoint::TargetPawn()); }

protected:
    /// The snow and the scenery.
    static constexpr LayerMask kObstacles{513};

    void OnBecomeInactive() override { Body().SetVelocity(kZero); }

    SnowboardPawn& Rider() const { return *Handle(TargetPawn()); }
    Vector3 RiderVelocity() const { return Rider().Body().Velocity(); }
    float RiderSpeed() const { return Length(RiderVelocity()); }
    RigidBody& Body() const { return *Handle(GetComponent<RigidBody>()); }

    /// The first obstacle on the way from the rider to this object.
    std::optional<RayHit> FindObstruction() const {
        constexpr float kProbeRadius = 0.1f;
        const Vector3 toCamera = GetTransform().Position() - Rider().GetSmoothedCenterOfMass();
        return Physics::SphereCast({Rider().GetMeshCenter(), toCamera}, kProbeRadius, Length(toCamera), kObstacles);
    }

    TQCameraViewpointInfo ViewFromHere(float fieldOfView) const {
        return {GetTransform().Position(), GetTransform().Rotation(), fieldOfView};
    }
};

} // namespace TQ_SnowboardGame
