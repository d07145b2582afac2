#pragma once

#include "engine/core/Type.h"

namespace TQ_SnowboardGame {

enum class eGrabHand { None, Front, Rear };
inline EnumNames DescribeEnum(eGrabHand) {
    return NamesInOrder({"None", "Front", "Rear"});
}

enum class eGrabDirection { None, Up, Down, Left, Right };

enum class eGrabType { None, NoseGrab, Melon, Mute, Seatbelt, Method, Stalefish, Roastbeef, Crail, Tail, Indy };
inline EnumNames DescribeEnum(eGrabType) {
    return NamesInOrder(
        {"None", "NoseGrab", "Melon", "Mute", "Seatbelt", "Method", "Stalefish", "Roastbeef", "Crail", "Tail", "Indy"});
}

/// A grab as the player asks for it: a hand and the way the stick points. By default, no grab.
struct SnowboardGrabTrick {
    SnowboardGrabTrick() = default;
    constexpr SnowboardGrabTrick(eGrabHand hand, eGrabDirection direction) : Hand(hand), Direction(direction) {}
    explicit SnowboardGrabTrick(eGrabType type);

    eGrabType Type() const;
    bool IsNone() const { return Type() == eGrabType::None; }
    bool operator==(const SnowboardGrabTrick&) const = default;

    eGrabHand Hand = eGrabHand::None;
    eGrabDirection Direction = eGrabDirection::None;
};

} // namespace TQ_SnowboardGame
