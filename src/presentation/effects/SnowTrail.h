#pragma once

#include "engine/render/renderers/TrailRendererBase.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// The groove that a board or a fallen rider leaves. Each point keeps the width that it was given, and carries in its
/// colour which way the sunlight crosses the trail there, so that the material can shade one wall of the groove.
class SnowTrail : public TrailRendererBase {
public:
    static constexpr float kDefaultVertexDistance = 0.1f;

    static void Describe(TypeBuilder<SnowTrail>& type);

    float MinVertexDistance = kDefaultVertexDistance;
    int MaxNumberOfPoints = 50;

    /// For the points yet to come.
    void UpdateWidth(float width) { _currentWidth = width; }
    /// Zero when the stroke being drawn has no point yet.
    Vector3 GetLastPointPosition() const;
    void Reset() override;

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;

protected:
    void AddPoint(TrailPoint point, Vector3 position) override;
    void OnStartEmit() override;
    void OnTranslate(Vector3 offset) override { _lastPosition += offset; }
    int GetMaxNumberOfPoints() const override { return MaxNumberOfPoints; }
    Color GetPointColor(const TrailPoint& point, float life) const override;
    float GetVertWidth(const TrailPoint& point, float life) const override;

private:
    void Follow();

    Vector3 _lastPosition;
    float _distanceMoved = 0.0f; ///< since the last point
    float _currentWidth = 1.0f;
};

} // namespace TQ_SnowboardGame
