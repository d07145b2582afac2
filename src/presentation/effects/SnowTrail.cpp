#include "presentation/effects/SnowTrail.h"

#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardLevelInfo.h"
#include "presentation/effects/SnowTrailPoint.h"

namespace TQ_SnowboardGame {

namespace {

/// The sunlight's heading relative to the trail, packed into 0..1: x across it and z along it.
Vector3 PackSunDirection(Vector3 along, Vector3 intoSnow, Vector3 sunDirection) {
    // With its up pointing into the snow, this rotation is its own inverse, but has left and right swapped.
    const Vector3 sun = LookRotation(along, intoSnow) * sunDirection;
    return Normalized(Vector3(-sun.x, 0.0f, sun.z)) * 0.5f + Vector3(0.5f, 0.0f, 0.5f);
}

} // namespace

void SnowTrail::Describe(TypeBuilder<SnowTrail>& type) {
    type.Name("TQ_SnowboardGame.SnowTrail").Base<TrailRendererBase>();
    type.Field("MinVertexDistance", &SnowTrail::MinVertexDistance);
    type.Field("MaxNumberOfPoints", &SnowTrail::MaxNumberOfPoints);
}

Vector3 SnowTrail::GetLastPointPosition() const {
    return NewestPoint() ? NewestPoint()->position : kZero;
}

void SnowTrail::Reset() {
    TrailRendererBase::Reset();
    MinVertexDistance = kDefaultVertexDistance;
}

void SnowTrail::OnCreate() {
    TrailRendererBase::OnCreate();
    if (TQQualitySettings::particleQuality <= eQualityLevel::Low)
        settings.lifetime /= 2.0f;
}

void SnowTrail::OnBegin() {
    _lastPosition = GetTransform().Position();
    emit = false;
    settings.simpleSize = true;
    settings.useForwardOverride = true;
}

void SnowTrail::Tick() {
    // Not once the request is withdrawn: the rider may have been put back on the course, far from the last point.
    if (IsEmitting() && emit)
        Follow();
    TrailRendererBase::Tick();
}

void SnowTrail::AddPoint(TrailPoint point, Vector3 position) {
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (NewestPoint() && level)
        point.tint =
            PackSunDirection(position - GetLastPointPosition(), point.forward, level->lightingInfo.sunDirection);
    TrailRendererBase::AddPoint(point, position);
}

void SnowTrail::OnStartEmit() {
    _lastPosition = GetTransform().Position();
    _distanceMoved = 0.0f;
}

Color SnowTrail::GetPointColor(const TrailPoint& point, float life) const {
    const Vector3 sun = SnowTrailPoint::LocalSunDirection(point);
    return {sun.x, sun.y, sun.z, TrailRendererBase::GetPointColor(point, life).a};
}

float SnowTrail::GetVertWidth(const TrailPoint& point, float) const {
    return SnowTrailPoint::PointWidth(point);
}

void SnowTrail::Follow() {
    const Vector3 position = GetTransform().Position();
    _distanceMoved += Distance(_lastPosition, position);
    if (_distanceMoved != 0.0f && _distanceMoved >= MinVertexDistance) {
        AddPoint(SnowTrailPoint(_currentWidth, settings.forwardOverride), position);
        _distanceMoved = 0.0f;
    } else {
        MoveNewestPoint(position);
    }
    _lastPosition = position;
}

} // namespace TQ_SnowboardGame
