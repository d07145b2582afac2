/*
 * Translates between a named grab and the hand and stick direction that ask for it. Both ways read
 * one table, so they can't disagree.
 */
#include "riding/tricks/SnowboardGrabTrick.h"

namespace TQ_SnowboardGame {
namespace {

// Each direction has one row and each grab stands in one cell, so Type() returns the very grab
// that the constructor was given.
constexpr struct {
    eGrabDirection direction;
    eGrabType front;
    eGrabType rear;
} kGrabs[] = {
    {eGrabDirection::None, eGrabType::Method, eGrabType::Indy},
    {eGrabDirection::Up, eGrabType::NoseGrab, eGrabType::Stalefish},
    {eGrabDirection::Down, eGrabType::Seatbelt, eGrabType::Tail},
    {eGrabDirection::Left, eGrabType::Melon, eGrabType::Roastbeef},
    {eGrabDirection::Right, eGrabType::Mute, eGrabType::Crail},
};

} // namespace

// eGrabType::None is in no row, so it leaves both fields at their defaults.
SnowboardGrabTrick::SnowboardGrabTrick(eGrabType type) {
    for (const auto& grab : kGrabs) {
        if (type == grab.front || type == grab.rear) {
            Hand = type == grab.front ? eGrabHand::Front : eGrabHand::Rear;
            Direction = grab.direction;
        }
    }
}

eGrabType SnowboardGrabTrick::Type() const {
    for (const auto& grab : kGrabs) {
        // The hand decides whether there is a grab at all: Front with a centred stick is Method,
        // but no hand with Up is None.
        if (Hand != eGrabHand::None && Direction == grab.direction)
            return Hand == eGrabHand::Front ? grab.front : grab.rear;
    }
    return eGrabType::None;
}

} // namespace TQ_SnowboardGame
