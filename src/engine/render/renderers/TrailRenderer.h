#pragma once

#include "engine/render/renderers/TrailRendererBase.h"

/// The ready-made trail: follows its object, leaving a point whenever that has moved far enough.
class TrailRenderer : public TrailRendererBase {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    float minVertexDistance = 0.1f;
    int maxNumberOfPoints = 50;

    /// Late, so that the trail ends where the object is drawn.
    void LateTick() override;

protected:
    int GetMaxNumberOfPoints() const override { return maxNumberOfPoints; }

private:
    Vector3 m_lastAdded;
};
