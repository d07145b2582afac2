#pragma once

#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "engine/scene/Routine.h"
#include "gamedata/GameEnums.h"
#include "gamedata/constants/PreferenceKeys.h"
#include "gamedata/constants/SceneNames.h"

class DateTime;
class SceneObject;

/// The game's global values, and the start-up that sets them. Main thread only.
namespace TQ_SnowboardGame::SnowboardConst {

enum class eUIInputMode { TOUCH, GAMEPAD, KEYBOARD };

/// One factor for each of an option's five levels.
template <class Level>
struct FactorTable {
    float factors[5];

    /// A level beyond the table, which a hand-edited profile can hold, reads as the nearest one.
    constexpr float operator[](Level level) const { return factors[Clamp(static_cast<int>(level), 0, 4)]; }
};

inline constexpr FactorTable<SensitivityLevel> TIGHTNESS_FACTOR{{1.5f, 1.25f, 1.0f, 0.75f, 0.5f}};
inline constexpr FactorTable<SensitivityLevel> INTERP_FACTOR{{0.5f, 0.75f, 1.0f, 1.5f, 2.0f}};
inline constexpr FactorTable<SensitivityLevel> ACCELE_SENSITIVITY_FACTOR{{0.75f, 1.0f, 1.5f, 2.0f, 4.0f}};
inline constexpr FactorTable<AudioLevel> VOLUME_FACTOR{{0.0f, 0.1f, 0.2f, 0.4f, 0.8f}}; ///< music
inline constexpr FactorTable<AudioLevel> SOUNDFX_FACTOR{{0.0f, 0.3f, 0.6f, 0.9f, 1.0f}};

// Limits and rewards

inline constexpr std::int64_t MAX_TRICK_POINTS = 999'999;
inline constexpr std::int64_t MAX_SESSION_POINTS = 99'999'999;
inline constexpr std::int64_t MAX_CAREER_POINTS = 99'999'999'999;
inline constexpr float GlobalScoreMultiplier = 1.0f;
inline constexpr int PROFILE_DEFAULT_EXP = 2750;
/// As much EXP as a career holds: far more than play earns, and little enough that adding to it cannot overflow.
inline constexpr std::int64_t MAX_EXP = MAX_CAREER_POINTS;
inline constexpr int MAX_PLAYER_NAME_LENGTH = 12;
inline constexpr int MAX_PLAYER_EMAIL_LENGTH = 50;

/// EXP for the first to the fifth objective completed on a track.
inline constexpr std::array<int, 5> FREESTYLE_OBJECTIVE_EXP = {300, 300, 300, 300, 1500};
inline constexpr std::array<int, 5> HALFPIPE_OBJECTIVE_EXP = {300, 300, 300, 300, 1500};
inline constexpr std::array<int, 5> BIGAIR_OBJECTIVE_EXP = {300, 300, 300, 300, 1500};

// Screens

inline constexpr char APP_NAME[] = "Zemikon";
inline constexpr char APP_PLATFORM[] = "android";
inline constexpr char CANVAS_UI_PREFAB_BASE_PATH[] = "Prefabs/Canvas/";
inline constexpr float BASE_WIDTH = 480.0f;
inline constexpr float BASE_HEIGHT = 320.0f;
inline constexpr float STICK_RADIUS_IPHONE = 4.5f;
inline constexpr float MAGNITUDE_FACTOR = 7.0f;          ///< the touch stick counts as centred below this
inline constexpr float LONG_SWIPE_DX = 10.0f;            ///< a longer swipe turns a page
inline constexpr float SESSION_TIME_ROLLING_TIME = 2.0f; ///< seconds that counting numbers take
inline constexpr float MAIN_MENU_MUSIC_DELAY = 0.0f;     ///< seconds
inline constexpr float MAIN_MENU_MUSIC_SHOW_TIME = 5.0f; ///< seconds
inline constexpr float INTRO_CAM_TIME = 3.0f;            ///< seconds for each camera
inline constexpr float INTRO_CAM_FOV = 45.0f;
inline constexpr Vector3 PURCHASE_BUTTON_SCALE{1.25f, 2.0f, 1.0f};                         ///< of the touch area
inline constexpr Vector3 BACK_CONTINUE_BUTTON_SCALE{2.0f, 2.5f, 1.0f};                     ///< of the touch area
inline constexpr float MinimumInGameRecordingTimeForButtonToAppearInSessionResult = 15.0f; ///< seconds
inline constexpr int SHOW_POP_UP_AFTER = 8; ///< runs before the review prompt

// What the menus and the session share

inline eSnowboardGameMode GAME_MODE = eSnowboardGameMode::None;
inline eSnowboardGameMode PRE_TUTORIAL_GAME_MODE = eSnowboardGameMode::None; ///< to return to after the tutorial
inline eMMType MM_MODE = eMMType::NotDefine;
inline GameState GAME_STATE = GameState::UI;
inline std::string NEXT_LEVEL;

inline SteeringSystem STERRING_TYPE = SteeringSystem::STICK;
inline float STEERING_VALUE = 1.0f; ///< from TIGHTNESS_FACTOR
inline float INTERP_VALUE = 1.0f;   ///< from INTERP_FACTOR
inline float ACCEL_VALUE = 1.0f;    ///< from ACCELE_SENSITIVITY_FACTOR
inline PlayingHand PLAYING_HAND = PlayingHand::RightHanded;
inline Vector3 LEFT_HAND_POSITION_OFFSET = kZero;

inline eFadeState fadeSoundState = eFadeState::None;
inline float GLOBAL_SFX_VOLUME = 1.0f;

// Set by the start-up

inline bool isGlobalInit = false;
inline int APP_RUN_COUNT = 0;     ///< this run included
inline float WIDTH_RATIO = 1.0f;  ///< the screen's shape over the shape that screens are authored for
inline float DELTA_RATIO = 1.0f;  ///< the x scale of screen templates; follows WIDTH_RATIO
inline float HEIGHT_RATIO = 1.0f; ///< the screen's height over BASE_HEIGHT
inline UIType GAME_UI = UIType::UIIphone;
inline std::string UI_PREFAB_BASE_PATH = "Prefabs/UI/"; ///< gains the resolution's folder

inline const bool restoredOnReset = Statics::RestoreOnReset(
    GAME_MODE, PRE_TUTORIAL_GAME_MODE, MM_MODE, GAME_STATE, NEXT_LEVEL, STERRING_TYPE, STEERING_VALUE, INTERP_VALUE,
    ACCEL_VALUE, PLAYING_HAND, LEFT_HAND_POSITION_OFFSET, fadeSoundState, GLOBAL_SFX_VOLUME, isGlobalInit,
    APP_RUN_COUNT, WIDTH_RATIO, DELTA_RATIO, HEIGHT_RATIO, GAME_UI, UI_PREFAB_BASE_PATH);

/// Loads or creates the main player's career, applies its language, counts the run and fixes the screen ratios. False,
/// and nothing more, when it has already run. Throws ContentError without a content database.
bool InitGlobal();

float GetUIScale();
/// The two words that end the name of a screen template.
std::string GetResolutionText();
std::string PrefabLanguageSuffix();
/// Riders are lit without light maps, so this is always empty.
std::string GetCharLMPath(int levelIndex);
void AdjustDeltaRatio(int screenWidth, int screenHeight);
void RefreshScreenRatio();

/// The input layer lies above this one, and answers through this hook once its manager exists.
inline bool (*AnyActiveController)() = nullptr;
eUIInputMode GetInputMode();

/// These throw ContentError when the screen's template is missing.
SceneObject& ShowTrickList();
SceneObject& ShowTutorial();

/// Empty for a scene that holds no track.
std::string GetLocalyticNameForScene(std::string_view scene);
bool GameModeSupportsLetters();

/// These ease GLOBAL_SFX_VOLUME to and from the profile's level. Starting one stops the other.
Routine VolumeFadeIn();
Routine VolumeFadeOut();

DateTime FIRST_RUN_DATE();
void SetFirstRunDate(DateTime date);

std::string AppStoreURL();
std::string FacebookAppURL();
std::string TwitterAppURL();
std::string EmailAppURL();
/// The text key of the popup that announces an update.
std::string VersionPopup();
std::string APP_VERSION();

} // namespace TQ_SnowboardGame::SnowboardConst
