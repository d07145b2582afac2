/*
 * Stores a local pose and derives the world placement from it only when somebody reads it. Each
 * setter, world-space ones included, ends by writing local values and calling Invalidate, which
 * marks the subtree as stale. Placed then calls Refresh, which pulls the parent's placement first
 * and so climbs as far as needed.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Component.h"

const Transform* Transform::Parent() const {
    return m_owner.Parent() ? &m_owner.Parent()->GetTransform() : nullptr;
}

void Transform::Refresh() const {
    m_world.matrix = Compose(m_localPosition, m_localRotation, m_localScale);
    m_world.rotation = m_localRotation;
    m_world.scale = m_localScale;
    if (const Transform* parent = Parent()) {
        const Placement& above = parent->Placed();
        m_world.matrix = above.matrix * m_world.matrix;
        m_world.rotation = above.rotation * m_world.rotation;
        m_world.scale *= above.scale;
    }
    // Counts refreshes, not moves: two moves with no reading between them raise it once.
    ++m_world.version;
    m_stale = false;
}

void Transform::Invalidate() {
    // The descendants of a stale transform are stale already, so repeated moves cost no further
    // walk.
    if (m_stale)
        return;
    m_stale = true;
    for (SceneObject* child : m_owner.Children())
        child->GetTransform().Invalidate();
}

void Transform::SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    m_localRotation = Normalized(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    m_localScale = scale;
    Invalidate();
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation) {
    // Written directly, since SetLocalRotation invalidates for both.
    m_localPosition = position;
    SetLocalRotation(rotation);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(Parent() ? Inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A point at the object's own position gives no direction, so the rotation stays.
    if (!Approximately(point, Position()))
        SetRotation(LookRotation(point - Position(), up));
}

void Transform::RotateLocal(Vector3 degrees) {
    // Multiplying on the right makes the turn act in the object's own axes.
    SetLocalRotation(m_localRotation * FromEuler(degrees));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both arguments are computed before anything moves. From (3, 0, 0), half a turn about the y
    // axis through (1, 0, 0) leads to (-1, 0, 0).
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vector3 Transform::PointToLocal(Vector3 point) const {
    // Undoing one level at a time, unlike inverting the matrix, bears an axis that is scaled to nothing.
    const Vector3 inParent = Parent() ? Parent()->PointToLocal(point) : point;
    Vector3 local = Inverse(m_localRotation) * (inParent - m_localPosition);
    // An offset of 6 at scale 2 becomes 3; at scale 0 it becomes 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = m_localScale[axis] == 0.0f ? 0.0f : local[axis] / m_localScale[axis];
    return local;
}
