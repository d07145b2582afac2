/*
 * Builds the web service's addresses from the host in the settings and a fixed path, reads the
 * signing key from the same settings, and names the analytics events. The settings are read at
 * each call, so a changed host counts from the next call on.
 */
#include "platform/settings/KEYS.h"

#include "common/WebPaths.h"
#include "engine/core/Settings.h"

namespace {

// Joins the two with no separator, so the host or the path must bring the slash. Without the
// check, an empty host would give a bare path, which a caller could not tell from a set address by
// testing for empty.
std::string UrlOf(const char* path) {
    const std::string& host = Settings::Get("web.host").AsString();
    return host.empty() ? "" : host + path;
}

} // namespace

// Names go by position, so the list must follow the enum exactly, from MainMenu_ButtonClicked at 0
// to RewardVideo at 23. An entry inserted in only one of them shifts the names of the events after
// it. The unnamed argument serves only to pick the overload.
EnumNames DescribeEnum(KEYS::LocalyticsEventTags) {
    return NamesInOrder({
        "MainMenu_ButtonClicked",
        "CharacterSelection_ButtonClicked",
        "CharacterSelection_ItemPurchased",
        "TrackSelection_ButtonClicked",
        "TrackSelection_TrackPurchased",
        "TrackSelection_GoToTutorial",
        "Tracks_UserSelections",
        "Tracks_FavouriteTrack",
        "Multiplayer_WaitTimeout",
        "Multiplayer_ConnectionSuccessful",
        "Multiplayer_OpponentDisconnected",
        "Game_TimeRunOut",
        "Game_ZEMIKLettersPickedUp",
        "Game_ObjectivesCompleted",
        "Game_AchievementsCompleted",
        "SessionResult_ShareScore",
        "Options_AllData",
        "Options_ProfileReset",
        "Options_MiscFeaturesClicked",
        "Extras_ArtistLinkClicked",
        "CongratsScreenReached",
        "DeviceClassGroup",
        "GetExpClicked",
        "RewardVideo",
    });
}

std::string KEYS::SERVER_HASH_KEY() {
    return Settings::Get("web.hashKey").AsString();
}

std::string KEYS::SCORE_URL_LIVE() {
    return UrlOf(WebPaths::kLeaderboard);
}

std::string KEYS::EMAIL_URL_LIVE() {
    return UrlOf(WebPaths::kEmail);
}

std::string KEYS::VERSION_URL() {
    return UrlOf(WebPaths::kVersion);
}

std::string KEYS::UUID_COUNT_URL() {
    return UrlOf(WebPaths::kDeviceCount);
}

std::string KEYS::PUSH_URL() {
    return UrlOf(WebPaths::kPush);
}
