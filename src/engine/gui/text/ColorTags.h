#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

/// Follows the tags of a text as it is read. Anything in angle brackets that is not a known tag is ordinary text.
class ColorTags {
public:
    /// If a tag starts at `position`, moves past it and gives true. <b> and <i> are passed over without effect.
    bool Skip(std::string_view text, std::size_t& position);
    std::optional<Color> Current() const;

private:
    static constexpr int kDeepest = 8;

    std::array<Color, kDeepest> m_open;
    int m_depth = 0;
};
