#pragma once

#include <string_view>

#include "engine/physics/Collider.h"

namespace TQ_SnowboardGame {

/// The tags by which a course tells the riding rules what a collider is.
namespace SurfaceTag {
inline constexpr std::string_view kHalfpipe = "collision_halfpipe";
inline constexpr std::string_view kGrind = "collision_grind";
inline constexpr std::string_view kLoop = "collision_loop";
inline constexpr std::string_view kBlocker = "collision_blocker";
inline constexpr std::string_view kWall = "collision_wall";
inline constexpr std::string_view kTree = "collision_tree";
} // namespace SurfaceTag

inline bool IsTagged(const Collider* collider, std::string_view tag) {
    return collider && collider->HasTag(tag);
}

} // namespace TQ_SnowboardGame
