/*
 * Describes and fills a stored rotation: the vector base handles x, y and z, and w is added on the
 * same scale.
 */
#include "common/formats/TQSerializableQuaternion.h"

namespace TQPlugin::Types {

void TQSerializableQuaternion::Describe(TypeBuilder<TQSerializableQuaternion>& type) {
    type.Name("TQPlugin.Types.TQSerializableQuaternion").Base<TQSerializableVector3>();
    type.Field("w", &TQSerializableQuaternion::w);
}

void TQSerializableQuaternion::SetValue(Quaternion value) {
    TQSerializableVector3::SetValue({value.x, value.y, value.z});
    w = RoundToInt(value.w * Factor());
}

} // namespace TQPlugin::Types
