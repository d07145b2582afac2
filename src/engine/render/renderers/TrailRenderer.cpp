/*
 * Turns the object's movement into trail points: small moves drag the newest point along, larger
 * ones add another.
 */
#include "engine/render/renderers/TrailRenderer.h"

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Name("TrailRenderer").Base<TrailRendererBase>();
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    type.Field("maxNumberOfPoints", &TrailRenderer::maxNumberOfPoints);
}

void TrailRenderer::LateTick() {
    if (!IsEmitting())
        return;
    const Vector3 position = GetTransform().Position();
    // Measured from where the point was added, so slow movement adds up: at 0.1, steps of 0.04 add
    // one on the third.
    if (NewestPoint() && Distance(position, m_lastAdded) < minVertexDistance) {
        MoveNewestPoint(position);
        return;
    }
    AddPoint({.forward = settings.forwardOverride, .width = settings.width}, position);
    m_lastAdded = position;
}
