/*
 * Translates between a named slide and the stick direction and rail side that ask for it, and
 * tells which way the rider faces. GrindType() holds the only mapping; the constructor searches it
 * backwards.
 */
#include "riding/tricks/SnowboardGrindTrick.h"

namespace TQ_SnowboardGame {

using enum eGrindDirection;

SnowboardGrindTrick::SnowboardGrindTrick(eGrindType type, eGrindSide side) : Side(side) {
    // BoardSlide from Backside ends as Left, and from Frontside as Right. eGrindType::None matches
    // none of the five, so Direction stays None.
    for (const eGrindDirection direction : {Center, Up, Down, Left, Right}) {
        if (SnowboardGrindTrick(direction, side).GrindType() == type)
            Direction = direction;
    }
}

eGrindType SnowboardGrindTrick::GrindType() const {
    const bool backside = Side == eGrindSide::Backside;
    switch (Direction) {
    case Center: return eGrindType::FiftyFifty;
    case Up: return eGrindType::NoseSlide;
    case Down: return eGrindType::TailSlide;
    // A side of None counts as Frontside here, so Left gives LipSlide.
    case Left: return backside ? eGrindType::BoardSlide : eGrindType::LipSlide;
    case Right: return backside ? eGrindType::LipSlide : eGrindType::BoardSlide;
    default: return eGrindType::None;
    }
}

bool SnowboardGrindTrick::IsBackwards(bool reversedStance) const {
    // Left and Right are opposites when the side is known: in normal stance Left is backwards and
    // Right isn't, and a reversed stance swaps them. Without a side, Right follows the rule of
    // Left.
    if (Direction == Right && Side != eGrindSide::None)
        return reversedStance;
    return (Direction == Left || Direction == Right) && !reversedStance;
}

} // namespace TQ_SnowboardGame
