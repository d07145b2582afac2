#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

class Json;

/// The 32 layers that objects sort into for drawing and physics. content/Layers.json names them.
namespace Layers {

inline constexpr int kCount = 32;

/// Throws ContentError for an unknown name.
int Index(std::string_view name);
/// From a name or a number.
int FromJson(const Json& json);

} // namespace Layers

/// A set of layers. In content: "all", a list of layers, or {"except": [...]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromJson(const Json& json);

    constexpr bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};
