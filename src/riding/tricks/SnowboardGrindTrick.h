#pragma once

#include "engine/core/Type.h"

namespace TQ_SnowboardGame {

enum class eGrindDirection { None, Center, Up, Down, Left, Right };

enum class eGrindSide { None, Frontside, Backside };
inline EnumNames DescribeEnum(eGrindSide) {
    return NamesInOrder({"None", "Frontside", "Backside"});
}

enum class eGrindType { None, NoseSlide, BoardSlide, LipSlide, TailSlide, FiftyFifty };
inline EnumNames DescribeEnum(eGrindType) {
    return NamesInOrder({"None", "NoseSlide", "BoardSlide", "LipSlide", "TailSlide", "FiftyFifty"});
}

/// A slide as the player asks for it: the way the stick points and the side that the rail is approached from. By
/// default, no slide.
struct SnowboardGrindTrick {
    SnowboardGrindTrick() = default;
    constexpr SnowboardGrindTrick(eGrindDirection direction, eGrindSide side) : Direction(direction), Side(side) {}
    SnowboardGrindTrick(eGrindType type, eGrindSide side);

    eGrindType GrindType() const;
    /// Whether the rider's back faces down the rail.
    bool IsBackwards(bool reversedStance) const;
    bool operator==(const SnowboardGrindTrick&) const = default;

    eGrindDirection Direction = eGrindDirection::None;
    eGrindSide Side = eGrindSide::None;
};

} // namespace TQ_SnowboardGame
