#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Json;

/// A 128-bit identifier; all zero by default.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// From the system's entropy, so two games started with one seed still differ.
    static Guid New();
    static std::optional<Guid> Parse(std::string_view text);
    /// Lets a described field hold one. Throws ContentError.
    static Guid FromJson(const Json& json);

    /// As "01234567-89ab-cdef-0123-456789abcdef".
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid{}; }
    auto operator<=>(const Guid&) const = default;
};
