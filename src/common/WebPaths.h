#pragma once

/// Where the game's web service answers, below its host.
namespace WebPaths {

inline constexpr const char* kLeaderboard = "/velmor/leaderboards/lb_snowboard_live/viewscore.php";
inline constexpr const char* kEmail = "/velmor/leaderboards/lb_snowboard_live/update_email.php";
inline constexpr const char* kDeviceCount = "/velmor/uuid_count/index.php";
inline constexpr const char* kPush = "/velmor/push_notification_android/save_apn_data.php";
inline constexpr const char* kVersion = "/velmor/version_check_univ/zemikon_versions.xml";

} // namespace WebPaths
