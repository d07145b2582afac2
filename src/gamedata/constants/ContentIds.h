/*
 * Defines the id strings for riders, outfits, tracks, objectives and boards as compile-time
 * constants. Riders and tracks go through macros that build both the constant's name and its text
 * from the same arguments, so changing an argument changes the saved id as well. Boards are
 * written out one by one. The macros are undefined after use, so they do not leak into files that
 * include this one.
 */
#pragma once

/// The ids under which the saved profile knows the shipped content. Saves depend on them: never rename one.
namespace TQ_SnowboardGame::SnowboardConst {

/// A rider and its two outfits: DATABASE_CHARACTER_FRED, DATABASE_OUTFIT_FRED1, DATABASE_OUTFIT_FRED2.
#define RIDER_IDS(RIDER)                                                                                               \
    inline constexpr char DATABASE_CHARACTER_##RIDER[] = "DB_CHARACTER_" #RIDER;                                       \
    inline constexpr char DATABASE_OUTFIT_##RIDER##1 [] = "DB_OUTFIT_" #RIDER "_01";                                   \
    inline constexpr char DATABASE_OUTFIT_##RIDER##2 [] = "DB_OUTFIT_" #RIDER "_02"

// K goes only into the constant's name and KIND only into the text. With FS, FREESTYLE, ALPS, 2
// and 1 the name is DATABASE_ACHIEVEMENT_FSALPS2_01 and the text
// "DB_FREESTYLE_ALPS2_ACHIEVEMENT_01". The track's own text is "DB_FREESTYLE_ALPS_02", with an
// underscore and a zero, so an objective id cannot be made by adding to a track id. The zero
// before M is fixed, which suits single digits only.
#define OBJECTIVE_ID(K, KIND, PLACE, N, M)                                                                             \
    inline constexpr char DATABASE_ACHIEVEMENT_##K##PLACE##N##_0##M[] = "DB_" #KIND "_" #PLACE #N "_ACHIEVEMENT_0" #M

/// A track and its five objectives: DATABASE_TRACK_FSALPS2, DATABASE_ACHIEVEMENT_FSALPS2_01 and so on.
#define TRACK_IDS(K, KIND, PLACE, N)                                                                                   \
    inline constexpr char DATABASE_TRACK_##K##PLACE##N[] = "DB_" #KIND "_" #PLACE "_0" #N;                             \
    OBJECTIVE_ID(K, KIND, PLACE, N, 1);                                                                                \
    OBJECTIVE_ID(K, KIND, PLACE, N, 2);                                                                                \
    OBJECTIVE_ID(K, KIND, PLACE, N, 3);                                                                                \
    OBJECTIVE_ID(K, KIND, PLACE, N, 4);                                                                                \
    OBJECTIVE_ID(K, KIND, PLACE, N, 5)

// Gives "DB_CHARACTER_FRED", "DB_OUTFIT_FRED_01" and "DB_OUTFIT_FRED_02". The text has an
// underscore and a zero before the outfit number; the constant's name has neither.
RIDER_IDS(FRED);
RIDER_IDS(JOYCE);
RIDER_IDS(DARRYL);
RIDER_IDS(RACHEL);
RIDER_IDS(LUCAS);
RIDER_IDS(ZOEY);
RIDER_IDS(TYLER);
RIDER_IDS(VICKY);
RIDER_IDS(VEVUDIRA);

// Each line defines six constants, one track and five objectives. Freestyle has three tracks in
// each of the three places.
TRACK_IDS(FS, FREESTYLE, ROCKIES, 1);
TRACK_IDS(FS, FREESTYLE, ROCKIES, 2);
TRACK_IDS(FS, FREESTYLE, ROCKIES, 3);
TRACK_IDS(FS, FREESTYLE, ALPS, 1);
TRACK_IDS(FS, FREESTYLE, ALPS, 2);
TRACK_IDS(FS, FREESTYLE, ALPS, 3);
TRACK_IDS(FS, FREESTYLE, JAPAN, 1);
TRACK_IDS(FS, FREESTYLE, JAPAN, 2);
TRACK_IDS(FS, FREESTYLE, JAPAN, 3);
// The other kinds have one track in each place, still numbered: this one is
// "DB_BIGAIR_ROCKIES_01". The short prefix must differ between kinds, since ROCKIES 1 occurs in
// all four and the constants would otherwise be defined twice.
TRACK_IDS(BA, BIGAIR, ROCKIES, 1);
TRACK_IDS(BA, BIGAIR, ALPS, 1);
TRACK_IDS(BA, BIGAIR, JAPAN, 1);
TRACK_IDS(HP, HALFPIPE, ROCKIES, 1);
TRACK_IDS(HP, HALFPIPE, ALPS, 1);
TRACK_IDS(HP, HALFPIPE, JAPAN, 1);
TRACK_IDS(BC, BOARDERCROSS, ROCKIES, 1);
TRACK_IDS(BC, BOARDERCROSS, ALPS, 1);
TRACK_IDS(BC, BOARDERCROSS, JAPAN, 1);

#undef RIDER_IDS
#undef OBJECTIVE_ID
#undef TRACK_IDS

// Board ids follow another pattern: lower case, without the "DB_" prefix. The number has two
// digits, so the ids sort as text in number order, 02 before 10.
inline constexpr char DATABASE_BOARD_01[] = "snowboard_01";
inline constexpr char DATABASE_BOARD_02[] = "snowboard_02";
inline constexpr char DATABASE_BOARD_03[] = "snowboard_03";
inline constexpr char DATABASE_BOARD_04[] = "snowboard_04";
inline constexpr char DATABASE_BOARD_05[] = "snowboard_05";
inline constexpr char DATABASE_BOARD_06[] = "snowboard_06";
inline constexpr char DATABASE_BOARD_07[] = "snowboard_07";
inline constexpr char DATABASE_BOARD_08[] = "snowboard_08";
inline constexpr char DATABASE_BOARD_09[] = "snowboard_09";
inline constexpr char DATABASE_BOARD_10[] = "snowboard_10";
inline constexpr char DATABASE_BOARD_11[] = "snowboard_11";
inline constexpr char DATABASE_BOARD_12[] = "snowboard_12";
inline constexpr char DATABASE_BOARD_13[] = "snowboard_13";
inline constexpr char DATABASE_BOARD_14[] = "snowboard_14";
inline constexpr char DATABASE_BOARD_15[] = "snowboard_15";
inline constexpr char DATABASE_BOARD_16[] = "snowboard_16";
inline constexpr char DATABASE_BOARD_17[] = "snowboard_17";
inline constexpr char DATABASE_BOARD_18[] = "snowboard_18";
inline constexpr char DATABASE_BOARD_19[] = "snowboard_19";
inline constexpr char DATABASE_BOARD_20[] = "snowboard_20";
inline constexpr char DATABASE_BOARD_21[] = "snowboard_21";
inline constexpr char DATABASE_BOARD_22[] = "snowboard_22";
inline constexpr char DATABASE_BOARD_23[] = "snowboard_23";

} // namespace TQ_SnowboardGame::SnowboardConst
