/*
 * Turns its object towards the stored camera, not the one passed in, then optionally levels it and
 * flips its x scale.
 */
#include "framework2/camera/TQLookAtCamera.h"

namespace TQGameplay {

void TQLookAtCamera::Describe(TypeBuilder<TQLookAtCamera>& type) {
    type.Name("TQGameplay.TQLookAtCamera").Base<Component>();
    type.Field("horizontalAlign", &TQLookAtCamera::m_horizontalAlign);
    type.Field("adjustToXScale", &TQLookAtCamera::m_adjustToXScale);
    type.Field("camera", &TQLookAtCamera::m_camera);
}

void TQLookAtCamera::OnBeforeRender(Camera&) {
    if (!m_camera)
        m_camera = Camera::Main();
    if (!m_camera)
        return;

    Transform& transform = GetTransform();
    transform.LookAt(m_camera->GetTransform().Position());
    // Only the turn about the up axis is kept, which drops tilt and roll.
    if (m_horizontalAlign)
        transform.SetLocalEuler(kUp * transform.LocalEuler().y);
    if (m_adjustToXScale && GetObject().Parent())
        MirrorAgainstParent();
}

void TQLookAtCamera::MirrorAgainstParent() {
    const float parentSign = Sign(GetObject().Parent()->GetTransform().LocalScale().x);
    const Vector3 scale = GetTransform().LocalScale();
    // With x scales of -2 for the parent and -3 here, the signs match, so x becomes 1: the size is
    // not kept.
    if (Sign(scale.x) == parentSign)
        GetTransform().SetLocalScale({-parentSign, scale.y, scale.z});
}

} // namespace TQGameplay
