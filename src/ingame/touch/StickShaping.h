#pragma once

#include "engine/core/Reflection.h"

namespace TQ_SnowboardGame {
class SnowboardController;
}

namespace TQ_SnowboardGame::UI {

/// What the touch stick asks of the rider. All zero while no finger holds it.
struct StickInput {
    /// With tilt steering it gives everything but the steering.
    void SendTo(SnowboardController& controller) const;

    float steering = 0.0f;
    float speed = 0.0f; ///< below 0 it brakes
    float balance = 0.0f;
    Vector2 spinFlip;
    Vector2 trick; ///< the direction that picks a grab or a slide
};

/// The dead zones and response curves of the touch stick. A tablet's stick is larger under the thumb, and so finer.
struct StickShaping {
    static void Describe(TypeBuilder<StickShaping>& type);

    /// `stick` is the knob's place in the unit disc. The steering moves on from the frame before, at a limited rate.
    StickInput Shape(Vector2 stick, float previousSteering, float deltaTime) const;

    Vector2 GetStickDeadzone() const;
    float StickSteeringCurve() const;
    float StickSteeringInterpolationRate() const;
    float StickSpeedCurve() const { return CurveFactor(); }
    float StickSpinFlipCurve() const;
    float StickBalanceCurve() const { return StickSpinFlipCurve(); }
    float CurveFactor() const { return isTablet ? TabletStickCurveMultiplier : 1.0f; }

    bool isTablet = false;
    Vector2 RegularStickDeadzone{0.1f, 0.2f};
    float TabletStickDeadzoneMultiplier = 0.5f;
    float TabletStickCurveMultiplier = 0.7f;
    float stickInterpolationRate = 3.0f; ///< steering units a second
};

} // namespace TQ_SnowboardGame::UI
