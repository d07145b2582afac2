#pragma once

#include <string_view>

namespace TQ_GameplayFramework::TQFrameworkConst {

// Framework events. A component receives one by describing a method of that name.
inline constexpr std::string_view EVENT_GAMEINITIALIZE = "OnGameInitialize";
inline constexpr std::string_view EVENT_GAMESTART = "OnGameStart";
inline constexpr std::string_view EVENT_GAMEEND = "OnGameEnd";
inline constexpr std::string_view EVENT_REPLAYEND = "OnReplayEnd";
inline constexpr std::string_view EVENT_GAMEEXIT = "OnGameExit";
inline constexpr std::string_view EVENT_GAMEPAUSE = "OnGamePause";
inline constexpr std::string_view EVENT_GAMERESUME = "OnGameResume";
/// Carries the screen template's new local scale, a Vector3.
inline constexpr std::string_view EVENT_UI_RESIZE = "OnUIResize";

inline constexpr std::string_view PROFILE_KEY_LIST = "PROFILES";
inline constexpr std::string_view PROFILE_KEY_NAME = "NAME";

} // namespace TQ_GameplayFramework::TQFrameworkConst
