/*
 * Names the game's scenes in one place, so that code refers to a constant and a misspelt one fails
 * to compile.
 */
#pragma once

namespace TQ_SnowboardGame::SnowboardConst {

// The text is what identifies a scene, and it can differ from the constant: LEVEL_SELECTION is
// "track_selection" and CHARA_MOD is "character_mod".
inline constexpr char INTRO_SCENE[] = "TQ_Intro";
inline constexpr char INTRO_LOADING[] = "IntroLoading";
inline constexpr char MAIN_MENU[] = "main_menu";
inline constexpr char CHARA_MOD[] = "character_mod";
inline constexpr char LEVEL_SELECTION[] = "track_selection";
inline constexpr char MULTI_PLAYER[] = "multi_player";
inline constexpr char OPTION_MENU[] = "option_menu";
inline constexpr char EXTRAS_MENU[] = "extras_menu";
inline constexpr char SESSION_RESULT[] = "session_results";
inline constexpr char LEADER_BOARD[] = "leader_board";
inline constexpr char CONGRATS[] = "congrats";
inline constexpr char ACHIEVEMENT[] = "achievement";
inline constexpr char QUICKPLAY[] = "quickplay";
inline constexpr char TUTORIAL[] = "tutorial";

/// The empty scene that stands between two screens while the loading screen shows.
inline constexpr char DUMMY_SCENE[] = "dummy_scene";

} // namespace TQ_SnowboardGame::SnowboardConst
