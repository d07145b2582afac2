#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Something that reads bytes from outside. It may refuse them in the way that it documents, and in no other.
struct FuzzTarget {
    std::string_view name;
    void (*feed)(std::string_view bytes);
    /// Well-formed inputs to start from.
    std::vector<std::string> (*seeds)();
};

std::span<const FuzzTarget> FuzzTargets();
