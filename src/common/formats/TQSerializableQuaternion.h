#pragma once

#include "common/formats/TQSerializableVector3.h"

namespace TQPlugin::Types {

/// A rotation stored as whole steps, like the vector that it adds a fourth component to.
class TQSerializableQuaternion : public TQSerializableVector3 {
public:
    static void Describe(TypeBuilder<TQSerializableQuaternion>& type);

    using TQSerializableVector3::TQSerializableVector3;

    Quaternion Value() const { return {static_cast<float>(w) / Factor(), TQSerializableVector3::Value()}; }
    void SetValue(Quaternion value);

    int w = 0;
};

} // namespace TQPlugin::Types
