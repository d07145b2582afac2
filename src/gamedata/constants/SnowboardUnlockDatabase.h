/*
 * Builds constexpr tables of riders, tracks, outfits and objectives from the constants in
 * ContentIds.h. The tables are tied together by position alone: a rider's index selects the outfit
 * row, and a track's place in the combined track order selects the objective row. Reordering one
 * table therefore means reordering its partner too.
 */
#pragma once

#include "gamedata/constants/ContentIds.h"

#include <array>
#include <string_view>

/// The catalogue of shipped ids, grouped. The game looks content up in SnowboardGameDatabase; this is what that
/// database is checked against.
namespace TQ_SnowboardGame::SnowboardUnlockDatabase {

using namespace SnowboardConst;

// A fixed-size list of views onto the id constants; no text is copied. Too many entries fail to
// compile, but too few leave empty views at the end.
template <std::size_t Count>
using Ids = std::array<std::string_view, Count>;

inline constexpr Ids<9> CHARACTERS = {
    DATABASE_CHARACTER_FRED,   DATABASE_CHARACTER_JOYCE, DATABASE_CHARACTER_DARRYL,
    DATABASE_CHARACTER_RACHEL, DATABASE_CHARACTER_LUCAS, DATABASE_CHARACTER_ZOEY,
    DATABASE_CHARACTER_TYLER,  DATABASE_CHARACTER_VICKY, DATABASE_CHARACTER_VEVUDIRA,
};

// These nine line up with rows 0 to 8 of achievements.
inline constexpr Ids<9> FREESTYLE_TRACKS = {
    DATABASE_TRACK_FSROCKIES1, DATABASE_TRACK_FSROCKIES2, DATABASE_TRACK_FSROCKIES3,
    DATABASE_TRACK_FSALPS1,    DATABASE_TRACK_FSALPS2,    DATABASE_TRACK_FSALPS3,
    DATABASE_TRACK_FSJAPAN1,   DATABASE_TRACK_FSJAPAN2,   DATABASE_TRACK_FSJAPAN3,
};
// Rows 9 to 11 of achievements; DATABASE_TRACK_BAALPS1 at index 1 has row 10.
inline constexpr Ids<3> baTracks = {DATABASE_TRACK_BAROCKIES1, DATABASE_TRACK_BAALPS1, DATABASE_TRACK_BAJAPAN1};
// Rows 12 to 14 of achievements.
inline constexpr Ids<3> hpTracks = {DATABASE_TRACK_HPROCKIES1, DATABASE_TRACK_HPALPS1, DATABASE_TRACK_HPJAPAN1};
// Rows 15 to 17 of achievements.
inline constexpr Ids<3> bcTracks = {DATABASE_TRACK_BCROCKIES1, DATABASE_TRACK_BCALPS1, DATABASE_TRACK_BCJAPAN1};

/// One row for each entry of CHARACTERS.
inline constexpr std::array<Ids<2>, 9> outfits = {{
    {DATABASE_OUTFIT_FRED1, DATABASE_OUTFIT_FRED2},
    {DATABASE_OUTFIT_JOYCE1, DATABASE_OUTFIT_JOYCE2},
    {DATABASE_OUTFIT_DARRYL1, DATABASE_OUTFIT_DARRYL2},
    {DATABASE_OUTFIT_RACHEL1, DATABASE_OUTFIT_RACHEL2},
    {DATABASE_OUTFIT_LUCAS1, DATABASE_OUTFIT_LUCAS2},
    {DATABASE_OUTFIT_ZOEY1, DATABASE_OUTFIT_ZOEY2},
    {DATABASE_OUTFIT_TYLER1, DATABASE_OUTFIT_TYLER2},
    {DATABASE_OUTFIT_VICKY1, DATABASE_OUTFIT_VICKY2},
    {DATABASE_OUTFIT_VEVUDIRA1, DATABASE_OUTFIT_VEVUDIRA2},
}};

// Pastes the track's name into five identifiers: FSALPS1 gives DATABASE_ACHIEVEMENT_FSALPS1_01 to
// _05. A track lacking one of these constants fails to compile.
#define OBJECTIVES_OF(TRACK)                                                                                           \
    Ids<5> {                                                                                                           \
        DATABASE_ACHIEVEMENT_##TRACK##_01, DATABASE_ACHIEVEMENT_##TRACK##_02, DATABASE_ACHIEVEMENT_##TRACK##_03,       \
            DATABASE_ACHIEVEMENT_##TRACK##_04, DATABASE_ACHIEVEMENT_##TRACK##_05                                       \
    }

/// One row for each track: Freestyle, then Big Air, Halfpipe and boarder-cross.
inline constexpr std::array achievements = {
    OBJECTIVES_OF(FSROCKIES1), OBJECTIVES_OF(FSROCKIES2), OBJECTIVES_OF(FSROCKIES3), OBJECTIVES_OF(FSALPS1),
    OBJECTIVES_OF(FSALPS2),    OBJECTIVES_OF(FSALPS3),    OBJECTIVES_OF(FSJAPAN1),   OBJECTIVES_OF(FSJAPAN2),
    OBJECTIVES_OF(FSJAPAN3),   OBJECTIVES_OF(BAROCKIES1), OBJECTIVES_OF(BAALPS1),    OBJECTIVES_OF(BAJAPAN1),
    OBJECTIVES_OF(HPROCKIES1), OBJECTIVES_OF(HPALPS1),    OBJECTIVES_OF(HPJAPAN1),   OBJECTIVES_OF(BCROCKIES1),
    OBJECTIVES_OF(BCALPS1),    OBJECTIVES_OF(BCJAPAN1),
};

#undef OBJECTIVES_OF

} // namespace TQ_SnowboardGame::SnowboardUnlockDatabase
