/*
 * Defines the rider's modes, reactions and directions, and pairs those that are described with a
 * function listing their names.
 */
#pragma once

#include "engine/core/Type.h"

// The numbers of the described enumerations travel to peers and into replays.
namespace TQ_SnowboardGame {

// The names are matched by position, so both lists must keep the same order. Inserting a value in
// the middle would renumber the later ones for peers and replays.
enum class eSnowboardPawnMode { None, InAir, OnGround, Idle, Grinding, Bailed, Noclip };
inline EnumNames DescribeEnum(eSnowboardPawnMode) {
    return NamesInOrder({"None", "InAir", "OnGround", "Idle", "Grinding", "Bailed", "Noclip"});
}

enum class eWinLoseReaction { None, LoseBad, LoseMediocre, LoseNotBad, WinDecent, WinGood, WinExcellent };
inline EnumNames DescribeEnum(eWinLoseReaction) {
    return NamesInOrder({"None", "LoseBad", "LoseMediocre", "LoseNotBad", "WinDecent", "WinGood", "WinExcellent"});
}

enum class eJumpSide { None, Frontside, Backside };
inline EnumNames DescribeEnum(eJumpSide) {
    return NamesInOrder({"None", "Frontside", "Backside"});
}

// Passing None to SnowboardPawn::Bail makes it choose between Fall and Extreme by speed.
enum class eBailType { None, Fall, SlideForward, SlideBackward, Extreme };
inline EnumNames DescribeEnum(eBailType) {
    return NamesInOrder({"None", "Fall", "SlideForward", "SlideBackward", "Extreme"});
}

// This one and the two below have no list of names.
enum class ePawnRespawnState { None, Respawning };
enum class eReorientDirection { Left, Right };
enum class eGrindEjectDirection { Up, Left, Right };

} // namespace TQ_SnowboardGame
