/*
 * Clones the template at this object's position, rotation and scale when the geometry quality is
 * high enough.
 */
#include "presentation/scenery/DecorationSpawner.h"

#include "framework/quality/TQQualitySettings.h"

namespace TQ_SnowboardGame {

void DecorationSpawner::Describe(TypeBuilder<DecorationSpawner>& type) {
    type.Name("TQ_SnowboardGame.DecorationSpawner").Base<Component>();
    type.Field("decorationTemplate", &DecorationSpawner::decorationTemplate);
    type.Field("minLevelGeometryQuality", &DecorationSpawner::minLevelGeometryQuality);
}

void DecorationSpawner::OnBegin() {
    // A quality equal to the minimum is enough. The test runs once, at the start, so a later
    // change of quality neither adds nor removes the decoration.
    if (!decorationTemplate || TQQualitySettings::environmentGeometryQuality < minLevelGeometryQuality)
        return;
    const Transform& place = GetTransform();
    SceneObject& decoration = decorationTemplate->Clone(place.Position(), place.Rotation(), &GetObject());
    decoration.GetTransform().SetLocalScale(place.LocalScale());
}

} // namespace TQ_SnowboardGame
