#pragma once

#include "common/TQSerializableBase.h"

namespace TQPlugin {

/// Reserves the interface of binary records. No binary form is defined, so both directions give nothing.
class TQSerializableBinary : public TQSerializableBase {
public:
    template <class T>
    static std::optional<std::vector<std::byte>> Serialize(const T& /*value*/) {
        return std::nullopt;
    }

    template <class T>
    static std::optional<T> FromSerialization(std::span<const std::byte> /*serialization*/) {
        return std::nullopt;
    }
};

} // namespace TQPlugin
