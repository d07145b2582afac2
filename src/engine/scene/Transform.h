#pragma once

#include <cstdint>

#include "engine/core/Math.h"

class SceneObject;

/// Where an object is. Plain names are in world space, "Local" ones relative to the parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalEuler() const { return ToEuler(m_localRotation); }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return Matrix()[3]; }
    Quaternion Rotation() const { return Placed().rotation; }
    Vector3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales up the hierarchy; exact unless a rotated object has an unevenly scaled parent.
    Vector3 Scale() const { return Placed().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    void LookAt(Vector3 point, Vector3 up = kUp);
    /// Turns about the object's own axes.
    void RotateLocal(Vector3 degrees);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    /// From local to world space.
    const Matrix4& Matrix() const { return Placed().matrix; }
    Vector3 PointToWorld(Vector3 point) const { return Matrix() * Vector4(point, 1.0f); }
    Vector3 PointToLocal(Vector3 point) const;
    /// Directions are turned but not scaled.
    Vector3 DirectionToWorld(Vector3 direction) const { return Rotation() * direction; }
    Vector3 DirectionToLocal(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    /// Differs from an earlier reading if this object or an ancestor has been moved since.
    std::uint32_t Version() const { return Placed().version; }

private:
    friend class SceneObject;

    struct Placement {
        Matrix4 matrix{1.0f};
        Quaternion rotation = kIdentity;
        Vector3 scale = kOne;
        std::uint32_t version = 0;
    };

    const Placement& Placed() const {
        if (m_stale)
            Refresh();
        return m_world;
    }
    void Refresh() const;
    void Invalidate();
    const Transform* Parent() const;

    SceneObject& m_owner;
    Vector3 m_localPosition = kZero;
    Quaternion m_localRotation = kIdentity;
    Vector3 m_localScale = kOne;
    mutable Placement m_world;
    mutable bool m_stale = true; ///< when set, it is set in every descendant too
};
