#pragma once

#include "engine/core/Color.h"
#include "engine/core/Time.h"

namespace TQPlugin::TQUtilities {

/// For OnDrawDebug.
class TQGizmos {
public:
    /// The head is yellow. An arrow that points nowhere is a pulsing cube.
    static void DrawArrow(Vector3 position, Vector3 direction, float length, Color shaft = {1.0f, 0.0f, 0.0f});
};

/// A marker that fades away over its life, in game time. Give it to TQGizmosManager.
class TQGizmosShape {
public:
    explicit TQGizmosShape(Vector3 position) : Position(position) {}
    virtual ~TQGizmosShape() = default;

    virtual void Draw() const = 0;

    float NormTTL() const { return Clamp((Time::Now() - CreationTime) / TTL, 0.0f, 1.0f); }
    bool IsExpired() const { return Time::Now() > CreationTime + TTL; }

    Vector3 Position;
    float CreationTime = Time::Now();
    float TTL = 10.0f;
    ::Color Color;
};

class TQGizmosArrow : public TQGizmosShape {
public:
    TQGizmosArrow(Vector3 position, Vector3 direction, float length)
        : TQGizmosShape(position), Direction(direction), Length(length) {}

    void Draw() const override { TQGizmos::DrawArrow(Position, Direction, Length, Color); }

    Vector3 Direction;
    float Length;
};

class TQGizmosSphere : public TQGizmosShape {
public:
    TQGizmosSphere(Vector3 position, float radius) : TQGizmosShape(position), Radius(radius) {}

    void Draw() const override;

    float Radius;
};

} // namespace TQPlugin::TQUtilities
