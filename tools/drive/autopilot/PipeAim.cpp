#include "drive/autopilot/PipeAim.h"

#include "engine/physics/Physics.h"

namespace {

constexpr float kWallRadius = 6.0f;   ///< m
constexpr float kDrag = 0.14f;        ///< of the speed, each second
constexpr float kPumpedHeight = 2.2f; ///< m that a rider flies higher than a point mass
constexpr float kStep = 0.02f;        ///< s
constexpr float kShallowestAngle = 20.0f;
constexpr float kSteepestAngle = 70.0f;
constexpr float kNearEnough = 4.0f; ///< m; the rest is made up on the way

/// How near a point mass comes to the target, on its way up. In the pipe's own frame with the wall unrolled, x is along
/// the pipe and y across it, from where the wall begins.
float Miss(Vector2 position, Vector2 velocity, Vector2 target, float pitch) {
    const float gravity = -Physics::kGravity.y;
    float nearest = Distance(position, target);
    while (velocity.y > 0.0f && position.x < target.x + kNearEnough) {
        const float tilt = Clamp(position.y / kWallRadius, 0.0f, kPi / 2.0f);
        const Vector2 pull(std::sin(pitch), -std::cos(pitch) * std::sin(tilt));
        velocity += (pull * gravity - velocity * kDrag) * kStep;
        position += velocity * kStep;
        nearest = std::min(nearest, Distance(position, target));
    }
    return nearest;
}

} // namespace

std::optional<float> AngleToPickup(CoursePlace rider, float speed, CoursePlace pickup, float height, float pitch) {
    const float slope = pitch * kDegToRad;
    const Vector2 start(0.0f, (rider.offset - pickup.offset) * Sign(pickup.offset) + kWallRadius);
    const Vector2 target((pickup.distance - rider.distance) / std::cos(slope) - height * std::sin(slope),
                         height * std::cos(slope) - kPumpedHeight + kWallRadius * (kPi / 2.0f - 1.0f));

    std::optional<float> best;
    float bestMiss = kNearEnough;
    for (float angle = kShallowestAngle; angle <= kSteepestAngle; ++angle) {
        const Vector2 heading(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
        if (const float miss = Miss(start, heading * speed, target, slope); miss < bestMiss) {
            bestMiss = miss;
            best = angle;
        }
    }
    return best;
}
