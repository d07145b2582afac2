/*
 * Gathers compile-time names and tuning numbers, grouped by subject from stores and saved data to
 * scoring, landings, input and cameras. Each value is inline constexpr, so many translation units
 * can include the header and share one definition without any start-up initialisation. The
 * preference keys and scene names live in the same SnowboardConst namespace in headers of their
 * own, so a name added here must not exist there: a unit that includes both would stop compiling.
 * Math.h is needed for Vector2 and GameEnums.h for DIFFICULTY_MODE.
 */
#pragma once

#include "engine/core/Math.h"
#include "gamedata/GameEnums.h"

#include <array>

/// Reserved names and values. Nothing reads them, so changing one changes nothing: riding is tuned in the rider
/// template and scoring in the content database.
namespace TQ_SnowboardGame::SnowboardConst {

// The last enumerator works as a count: with GooglePlay at 0 and Amazon at 1, qty is 2. A new
// store has to go before it, or the count no longer matches.
enum class AndroidTarget { GooglePlay, Amazon, qty };

// Scenes and paths.
inline constexpr char SKATE_MOD[] = "skateboard_mod";
// The path ends in a slash, so a texture name can be appended to it directly.
inline constexpr char LEVEL_TEX_ROOT[] = "Textures/levels/";

// Preference keys.
inline constexpr char KEY_PLAYER_PROFILE[] = "HP_Unique_Profile";
// This key and the one above carry text that differs from the constant's name, while the rest of
// the group repeat their own names. It is the text that identifies a stored value, so renaming a
// constant is harmless but editing its text points it at another entry.
inline constexpr char KEY_PLAYER_CHAR_ID[] = "HP_Player_Character_Id";
inline constexpr char KEY_PLAY_COUNT[] = "KEY_PLAY_COUNT";
inline constexpr char KEY_PLAYER_EXP_POINT[] = "KEY_PLAYER_EXP_POINT";
inline constexpr char KEY_PLAYER_CAREER_POINT[] = "KEY_PLAYER_CAREER_POINT";
inline constexpr char KEY_TOURNAMENT_CHARACTER[] = "KEY_TOURNAMENT_CHARACTER";
inline constexpr char KEY_TOURNAMENT_COMPLETE[] = "KEY_TOURNAMENT_COMPLETE";
inline constexpr char KEY_CHARACTER_SPEED_ADDON[] = "KEY_CHARACTER_SPEED_ADDON";
inline constexpr char KEY_CHARACTER_AIR_ADDON[] = "KEY_CHARACTER_AIR_ADDON";
inline constexpr char KEY_CHARACTER_LANDING_ADDON[] = "KEY_CHARACTER_LANDING_ADDON";
// Air and ollie have separate keys here, whereas the board and rider records answer eStatType::air
// with their ollie field.
inline constexpr char KEY_CHARACTER_OLLIE_ADDON[] = "KEY_CHARACTER_OLLIE_ADDON";
inline constexpr char KEY_CHARACTER_BALANCE_ADDON[] = "KEY_CHARACTER_BALANCE_ADDON";
inline constexpr char KEY_CHARACTER_SPIN_ADDON[] = "KEY_CHARACTER_SPIN_ADDON";
inline constexpr char KEY_CHARACTER_OUTFIT[] = "KEY_CHARACTER_OUTFIT";
inline constexpr char KEY_CHARACTER_BOARD[] = "KEY_CHARACTER_BOARD";
inline constexpr char KEY_CHARACTER_TRUCKS[] = "KEY_CHARACTER_TRUCKS";
inline constexpr char KEY_CHARACTER_WHEELS[] = "KEY_CHARACTER_WHEELS";
inline constexpr char KEY_PICKED_ITEM[] = "KEY_PICKED_ITEM";
inline constexpr char KEY_STANCE_STATE[] = "KEY_STANCE_STATE";
inline constexpr char KEY_LEVEL_INDEX[] = "KEY_LEVEL_INDEX";
inline constexpr char KEY_HOME_OR_AWAY[] = "KEY_HOME_OR_AWAY";
// Not to be confused with KEY_PLAYER_PROFILE above, whose text is "HP_Unique_Profile".
inline constexpr char KEY_PLAYER_CURRENT_PROFILE[] = "KEY_PLAYER_CURRENT_PROFILE";
inline constexpr char KEY_PROFILE_CONGRATS[] = "KEY_PROFILE_CONGRATS";
inline constexpr char KEY_PROFILE_SESSION_INFO[] = "KEY_PROFILE_SESSION_INFO";
inline constexpr char KEY_PROFILE_FB_BONUS[] = "KEY_PROFILE_FB_BONUS";
inline constexpr char KEY_PROFILE_TWITTER_BONUS[] = "KEY_PROFILE_TWITTER_BONUS";
inline constexpr char KEY_PROFILE_EMAIL[] = "KEY_PROFILE_EMAIL";
inline constexpr char KEY_PROFILE_TUTORIAL[] = "KEY_PROFILE_TUTORIAL";
inline constexpr char KEY_PROFILE_MM_TIPS[] = "KEY_PROFILE_MM_TIPS";
inline constexpr char KEY_FACEBOOK_EMAIL[] = "KEY_FACEBOOK_EMAIL";
inline constexpr char KEY_CHAR_TIPS[] = "KEY_CHAR_TIPS";
inline constexpr char KEY_ITEMS_TIPS[] = "KEY_ITEMS_TIPS";
inline constexpr char KEY_FIRE_TV_TIPS[] = "KEY_FIRE_TV_TIPS";
inline constexpr char KEY_STEERING_MODE[] = "KEY_STEERING_MODE";
inline constexpr char KEY_TRUCKS_TYPE[] = "KEY_TRUCKS_TYPE";
inline constexpr char KEY_LOADING_INDEX[] = "KEY_LOADING_INDEX";
inline constexpr char KEY_INTERNET_PERMISSION[] = "KEY_INTERNET_PERMISSION";
inline constexpr char KEY_GAME_STATE[] = "KEY_GAME_STATE";
inline constexpr char KEY_BEST_LOCAL_SCORE[] = "KEY_BEST_LOCAL_SCORE";

// Profile sections.
inline constexpr char PROFILE_SAVED_KEY[] = "SAVEDPROFILE";
// In this group the text does not follow the constant's name. This one is "CHARACTER_PROFILES",
// while PROFILE_KEY_CHARACTERS further down is "UNLOCKED_CHARACTERS", so the two are easy to swap.
inline constexpr char PROFILE_KEY_CHARACTERPROFILES[] = "CHARACTER_PROFILES";
inline constexpr char PROFILE_KEY_LEVELPROFILES[] = "LEVEL_PROFILES";
inline constexpr char PROFILE_KEY_EXP[] = "EXP";
inline constexpr char PROFILE_KEY_CHARACTERS[] = "UNLOCKED_CHARACTERS";
inline constexpr char PROFILE_KEY_FREESTYLETRACKS[] = "UNLOCKED_FREESTYLE_TRACKS";
inline constexpr char PROFILE_KEY_BIGAIRTRACKS[] = "UNLOCKED_BIGAIR_TRACKS";
inline constexpr char PROFILE_KEY_HALFPIPETRACKS[] = "UNLOCKED_HALFPIPE_TRACKS";
inline constexpr char PROFILE_KEY_BOARDERCROSSTRACKS[] = "UNLOCKED_BOARDERCROSS_TRACKS";
inline constexpr char PROFILE_KEY_BOARDS[] = "UNLOCKED_BOARDS";
inline constexpr char PROFILE_KEY_STATS[] = "CHARACTER_STATS";
inline constexpr char PROFILE_KEY_OUTFITS[] = "UNLOCKED_OUTFITS";
inline constexpr char PROFILE_KEY_ACHIEVEMENTS[] = "UNLOCKED_ACHIEVEMENTS";

// Stores and versions.
inline constexpr AndroidTarget ANDROID_TARGET = AndroidTarget::GooglePlay;
inline constexpr char REVIEW_TITLE[] = "Zemikon";
// The two adjacent literals are joined by the compiler into one string. The space at the end of
// the first one keeps "take" and "more" apart.
inline constexpr char REVIEW_MSG[] = "If you enjoy the game, would you mind taking a moment to rate it? It won't take "
                                     "more than a minute. Thanks for your support!";
// Versions are kept as text, so "1.0" and "1.02" retain their exact digits. As char arrays they
// have to be compared by content, through std::string_view for instance, because == on two arrays
// does not look at the characters.
inline constexpr char IOS_APP_VERSION[] = "1.02";
inline constexpr char GOOGLE_PLAY_APP_VERSION[] = "1.02";
inline constexpr char AMAZON_APP_VERSION[] = "1.02";
inline constexpr char MAC_APP_VERSION[] = "1.0";
inline constexpr char METRO_APP_VERSION[] = "1.01";
inline constexpr char WP8_APP_VERSION[] = "1.0";
inline constexpr char WEBPLAYER_APP_VERSION[] = "1.0";
// The element type and length are deduced: fifteen const char pointers. Suffixes count from 01 and
// indices from 0, so index 0 is "_01" and index 14 is "_15"; an entry inserted in the middle would
// break that relation for those after it.
inline constexpr std::array GC_ACHIEVEMENTS_IDs = {
    "grp.global_achievements_01", "grp.global_achievements_02", "grp.global_achievements_03",
    "grp.global_achievements_04", "grp.global_achievements_05", "grp.global_achievements_06",
    "grp.global_achievements_07", "grp.global_achievements_08", "grp.global_achievements_09",
    "grp.global_achievements_10", "grp.global_achievements_11", "grp.global_achievements_12",
    "grp.global_achievements_13", "grp.global_achievements_14", "grp.global_achievements_15",
};

// Career and matches.
inline constexpr DIFFICULTY_MODE GAME_DIFFICULTY = DIFFICULTY_MODE::EASY;
inline constexpr bool HIDE_NETWORK_DEBUG = true;
inline constexpr char PROFILE_DEFAULT_PLAYER_NAME[] = "PLAYER";
// One hundred million fits a 32-bit int, whose largest value is 2,147,483,647, so adding two such
// totals still does not overflow.
inline constexpr int PROFILE_MAXIMUM_EXP = 100'000'000;
// This is not the row length of the achievements table in SnowboardUnlockDatabase, which lists
// five ids for each track.
inline constexpr int OBJECTIVES_PER_LEVEL = 3;
inline constexpr int MIN_EXP_GAIN = 200;
inline constexpr float TIME_OUT = 30.0f;
inline constexpr float ONLINE_MM_TIME_OUT = 20.0f;
inline constexpr float GAME_TIME = 240.0f;
inline constexpr float MM_GAME_TIME = 60.0f;

// Screens.
inline constexpr bool PIXEL_PERFECT = false;
// A constexpr Vector2 requires the type to stay usable in constant expressions. If its constructor
// in Math.h stopped being so, this line and CHAR_LM_PROJ would no longer compile.
inline constexpr Vector2 scrollPosition{0.0f, 0.0f};
inline constexpr float STICK_RADIUS_IPAD = 3.0f;
inline constexpr float SHORT_SWIPE_DX = 5.0f;
inline constexpr float UI_ANIM_INTERVEL = 7.0f;
// Feet in one metre, so metres are multiplied by it: 10 m gives 32.8084 ft. Going from feet to
// metres means dividing.
inline constexpr float METERS_TO_FEET = 3.28084f;
inline constexpr int DEBUG_STATE_OFFSET = 150;

// Scoring.
inline constexpr int MIN_MONSTER_SCORE = 70000;
// The four score bounds are listed from the highest down: 70000, 30000, 10000, 700. Taken as lower
// bounds they have to be tested in that order, since 35000 also exceeds the two smaller ones and
// would stop too early if the test began at 700.
inline constexpr int MIN_MEGA_SCORE = 30000;
inline constexpr int MIN_SICK_SCORE = 10000;
inline constexpr int MIN_AWESOME_SCORE = 700;
inline constexpr int REPEAT_POOL_SIZE = 3;
inline constexpr float GRIND_SCORE_MULT_PER_SECOND = 3.0f;
inline constexpr float MANUAL_SCORE_MULT_PER_SECOND = 2.0f;
inline constexpr float GRAB_SCORE_MULT_PER_SECOND = 5.0f;
inline constexpr float PLANT_SCORE_MULT_PER_SECOND = 4.0f;
inline constexpr float SCORING_SPEED_MIN = 0.0f;
// This range is 1.5 wide and the one below it 1 wide, both starting at 0. A linear map from the
// first to the second therefore divides by 1.5, taking 0.75 to 0.5.
inline constexpr float SCORING_SPEED_MAX = 1.5f;
inline constexpr float SPEED_SCORE_MIN = 0.0f;
inline constexpr float SPEED_SCORE_MAX = 1.0f;
inline constexpr float COMBOBANKTIME = 1.0f;
inline constexpr float COMBOBLOCKTIME = 0.1f;
// A factor rather than a share to add: 1 would leave a value alone, and 1.2 turns 100 into 120.
inline constexpr float SWITCH_STANCE_MULTIPLIER = 1.2f;
inline constexpr float SPECIAL_AREA_VAILD_TIME = 5.0f;
inline constexpr float PICKUP_ITEM_SPEED = 100.0f;

// Landings and bails.
inline constexpr float BAILLING_ANGLE = 75.0f;
inline constexpr float BAILING_MIN_SPPED = 1.8f;
// The four values ascend, 45, 80, 100, 135, and split the angles into bands, so an edit has to
// keep them in order. The next four share the outer bounds but have a wider middle band: 75 to 110
// spans 35, against 20 here.
inline constexpr float ANGLE_LOW_SPEED_SKETCHY = 45.0f;
inline constexpr float ANGLE_LOW_SPEED_BAIL = 80.0f;
inline constexpr float ANGLE_LOW_SPEED_SKETCHY_HIGH = 100.0f;
inline constexpr float ANGLE_LOW_SPEED_STANCE = 135.0f;
inline constexpr float ANGLE_SPEED_SKETCHY = 45.0f;
inline constexpr float ANGLE_SPEED_BAIL = 75.0f;
inline constexpr float ANGLE_SPEED_SKETCHY_HIGH = 110.0f;
inline constexpr float ANGLE_SPEED_STANCE = 135.0f;
inline constexpr float S_RATIO_BAIL = 0.075f;
inline constexpr float S_RATIO_NORM = 0.001f;
inline constexpr float S_RATIO_GRIND = 0.005f;

// Speed and rotation.
inline constexpr float GRAVITY = 1.5f;
inline constexpr float MIN_PUSH_SPEED = 0.025f;
inline constexpr float MAX_PUSH_SPEED = 1.0f;
inline constexpr float MAX_PUSH_ANGLE = 50.0f;
inline constexpr float MIN_ROT_SMOOTHING = 0.4f;
inline constexpr float MAX_ROT_SMOOTHING = 0.8f;
inline constexpr float VERT_SPIN_RATE = 10.0f;
inline constexpr float MIN_SPIN_RATE = 7.0f;
// Equal to VERT_SPIN_RATE but not derived from it, so changing one leaves the other at 10.
inline constexpr float MAX_SPIN_RATE = 10.0f;
inline constexpr float SPIN_DELAY = 5.0f;
inline constexpr float BREAK_FACTOR = 0.7f;
inline constexpr float BURST_SPEED_PER = 15.0f;
inline constexpr float BURST_MULTI_FACTOR = 2.0f;
inline constexpr float MIN_ROTATION = 8.0f;
inline constexpr float MAX_ROTATION = 40.0f;
inline constexpr float LOW_SPEED_ROTATION_SMOOTH = 5.0f;
inline constexpr float HIGH_SPEED_ROTATION_SMOOTH = 18.0f;
inline constexpr float MIN_SPEED_FACTOR = 0.1f;
inline constexpr float MAX_SPEED_FACTOR = 1.8f;
inline constexpr float SPEEDING_FACTOR = 0.02f;
// Independent of BREAK_FACTOR above and on a very different scale, 55 against 0.7.
inline constexpr float BRAKING_FACTOR = 55.0f;
inline constexpr float SWITCH_JUMP_ANGLE = 15.0f;

// Bumps.
inline constexpr float MOVING_FRONT_RAY = 10.0f;
inline constexpr float MOVING_LEFT_RAY = 10.0f;
inline constexpr float MOVING_RIGHT_RAY = 10.0f;
inline constexpr float BUMP_SPEED_FACTOR = 1.0f;
inline constexpr float BUMP_TIME_FRAME = 5.0f;
inline constexpr float SPEED_AFTER_BUMP = 0.4f;
inline constexpr float BUMP_ANGLE = 40.0f;
// The same 0.4 as SPEED_AFTER_BUMP, written out separately; neither follows the other.
inline constexpr float BUMP_RESET_SPEED = 0.4f;
inline constexpr float BUMP_RESET_TIME = 2.0f;
inline constexpr float BUMP_Y_OFFSET = 5.0f;
inline constexpr int BUMP_RESET_COUNT = 5;

// Grinds.
inline constexpr float GRIND_SPEED_FACTOR = 3.0f;
inline constexpr float GRIND_MIN_SPEED = 1.0f;
inline constexpr float GRIND_MAX_SPEED = 1.8f;
// A second, lower minimum: 0.3 lies under GRIND_MIN_SPEED, which is 1, so the two cannot stand in
// for each other.
inline constexpr float GRIND_MIN_SPEED_FOR_GRIND = 0.3f;
inline constexpr float GRIND_PLAYER_MIN_DISTANCEXZ = 10.0f;
inline constexpr float GRIND_PLAYER_MIN_DISTANCEY_ABOVE = 8.0f;
// The sign is part of the value. This is a signed height, unlike the positive bound above it, so
// taking it as a plain distance would turn the comparison round.
inline constexpr float GRIND_PLAYER_MIN_DISTANCEY_BELOW = -3.0f;

// Input.
inline constexpr float GRAB_HOLD_TIME = 0.01f;
inline constexpr float GRIND_HOLD_TIME = 0.01f;
inline constexpr float KICK_HOLD_TIME = 0.01f;
inline constexpr float OLLIE_HOLD_TIME = 0.01f;
inline constexpr float WALL_BOUNCE_INPUT_LOCK = 0.4f;
inline constexpr float BOUNCE_INPUT_LOCK = 0.4f;
inline constexpr float VERT_INPUT_LOCK = 0.4f;
inline constexpr float VERT_LOCK_TIME = 2.0f;
inline constexpr float SWITCH_CONTROLLER_ANGLE = 15.0f;
inline constexpr float SWITCH_CONTROLLER_PRESSURE = 0.9f;
inline constexpr float DEVICE_INPUT_SMOOTHING = 9.0f;
inline constexpr float STEERING_X_DEAD_ZONE = 1.4f;
// Smaller than the X value, 0.75 against 1.4, so the two axes cannot share one constant.
inline constexpr float STEERING_Y_DEAD_ZONE = 0.75f;
inline constexpr float ACCEL_DEAD_ZONE = 0.2f;

// Effects and cameras.
inline constexpr Vector2 CHAR_LM_PROJ{1.0f, 1.0f};
inline constexpr int CHAR_LM_UPDATE = 10;
inline constexpr int BAIL_FX_COUNT = 5;
inline constexpr int INACTIVE_FX_COUNT = 5;
inline constexpr int TRICK_FX_COUNT = 5;
inline constexpr int SKATE_BOARD_VO_COUNT = 8;
inline constexpr float MIN_SPEDD_BREAK_FX = 0.4f;
inline constexpr float SHADOW_STRETCH_X_FACTOR = 1.0f;
inline constexpr float SHADOW_STRETCH_Z_FACTOR = 2.0f;
inline constexpr float SHADOW_STRETCH_X_OFFSET = 10.0f;
inline constexpr float SHADOW_STRETCH_Z_OFFSET = 10.0f;
inline constexpr float CAM_SPEED_FX_DIST = 0.0f;
// This and CAM_SPEED_FX_DIST are both 0, so neither can be used as a divisor.
inline constexpr float CAM_SPEED_FX_TIME = 0.0f;
inline constexpr float INTRO_CAM_SPEED = 10.0f;

} // namespace TQ_SnowboardGame::SnowboardConst
