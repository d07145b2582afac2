#pragma once

#include "engine/core/Reflection.h"

namespace TQPlugin::Types {

/// A vector stored as whole steps of 1 / (10 x `decimals`).
class TQSerializableVector3 {
public:
    static void Describe(TypeBuilder<TQSerializableVector3>& type);

    TQSerializableVector3() = default;
    explicit TQSerializableVector3(int decimals) : decimals(decimals) {}

    Vector3 Value() const { return Vector3(x, y, z) / Factor(); }
    void SetValue(Vector3 value);
    float Factor() const { return static_cast<float>(decimals) * 10.0f; }

    int x = 0;
    int y = 0;
    int z = 0;

private:
    int decimals = 3; ///< not stored: writer and reader must agree on it
};

} // namespace TQPlugin::Types
