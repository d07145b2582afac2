/*
 * Describes a stored vector and rounds its components to whole steps.
 */
#include "common/formats/TQSerializableVector3.h"

namespace TQPlugin::Types {

void TQSerializableVector3::Describe(TypeBuilder<TQSerializableVector3>& type) {
    type.Name("TQPlugin.Types.TQSerializableVector3");
    type.Field("x", &TQSerializableVector3::x);
    type.Field("y", &TQSerializableVector3::y);
    type.Field("z", &TQSerializableVector3::z);
}

// By default Factor is 30, so 0.11 becomes 3.3 steps, is stored as 3 and reads back as 0.1.
void TQSerializableVector3::SetValue(Vector3 value) {
    x = RoundToInt(value.x * Factor());
    y = RoundToInt(value.y * Factor());
    z = RoundToInt(value.z * Factor());
}

} // namespace TQPlugin::Types
