#pragma once

namespace TQ_SnowboardGame::SnowboardConst {

inline constexpr char KEY_APP_RUN_COUNT[] = "KEY_APP_RUN_COUNT";
inline constexpr char KEY_RATE_IT_SHOWN[] = "KEY_RATE_IT_SHOWN";
inline constexpr char KEY_LOCAL_SCORE_COUNTER[] = "KEY_LOCAL_SCORE_COUNTER";

// Layout of the touch controls.
inline constexpr char KEY_UI_LAYOUT[] = "KEY_UI_LAYOUT";
inline constexpr char KEY_UI_OPACITY[] = "KEY_UI_OPACITY";
inline constexpr char KEY_UI_PLAYING_HAND[] = "KEY_UI_PLAYING_HAND";
inline constexpr char KEY_STICK_BASE_OFFSET[] = "KEY_STICK_BASE_OFFSET";
inline constexpr char KEY_STICK_OFFSET[] = "KEY_STICK_OFFSET";
inline constexpr char KEY_STICK_LOCK[] = "KEY_STICK_LOCK";
inline constexpr char KEY_GRAB_BUTTON[] = "KEY_GRAB_BUTTON";
inline constexpr char KEY_GRIND_BUTTON[] = "KEY_GRIND_BUTTON";
inline constexpr char KEY_KICK_BUTTON[] = "KEY_KICK_BUTTON";
inline constexpr char KEY_OLLIE_BUTTON[] = "KEY_OLLIE_BUTTON";

// The microblog sign-in popup.
inline constexpr char KEY_REMEMBER_TWITTER_INFO[] = "KEY_REMEMBER_TWITTER_INFO";
inline constexpr char KEY_TWITTER_NAME[] = "KEY_TWITTER_NAME";
inline constexpr char KEY_TWITTER_PWD[] = "KEY_TWITTER_PWD";

/// The preference that holds the device identifier. Despite its name it enciphers nothing.
inline constexpr char encryptKey[] = "Marigolds";

} // namespace TQ_SnowboardGame::SnowboardConst
