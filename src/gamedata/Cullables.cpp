/*
 * Binds the content keys of the two cullable records to their members; the collision culler's two
 * flags are left undescribed, so they are not part of that data.
 */
#include "gamedata/Cullables.h"

namespace TQ_SnowboardGame {

void CullableObject::Describe(TypeBuilder<CullableObject>& type) {
    type.Name("TQ_SnowboardGame.CullableObject");
    type.Field("sceneObject", &CullableObject::sceneObject);
    type.Field("minY", &CullableObject::minY);
    type.Field("initActivity", &CullableObject::initActivity);
}

void CullableCollision::Describe(TypeBuilder<CullableCollision>& type) {
    type.Name("TQ_SnowboardGame.CullableCollision");
    type.Field("sceneObject", &CullableCollision::sceneObject);
    type.Field("bounds", &CullableCollision::bounds);
}

CullableCollision::AuthoredBounds CullableCollision::AuthoredBounds::FromJson(const Json& json) {
    // The double braces fill the Bounds base, min before max.
    return {{json.At("min").AsVector3(), json.At("max").AsVector3()}};
}

} // namespace TQ_SnowboardGame
