#pragma once

#include <string>

#include "engine/core/Reflection.h"

/// The web service's addresses and signing key, from the settings under "web", and the names of the analytics events.
class KEYS {
public:
    /// Sent by name: see EventName.
    enum class LocalyticsEventTags {
        MainMenu_ButtonClicked,
        CharacterSelection_ButtonClicked,
        CharacterSelection_ItemPurchased,
        TrackSelection_ButtonClicked,
        TrackSelection_TrackPurchased,
        TrackSelection_GoToTutorial,
        Tracks_UserSelections,
        Tracks_FavouriteTrack,
        Multiplayer_WaitTimeout,
        Multiplayer_ConnectionSuccessful,
        Multiplayer_OpponentDisconnected,
        Game_TimeRunOut,
        Game_ZEMIKLettersPickedUp,
        Game_ObjectivesCompleted,
        Game_AchievementsCompleted,
        SessionResult_ShareScore,
        Options_AllData,
        Options_ProfileReset,
        Options_MiscFeaturesClicked,
        Extras_ArtistLinkClicked,
        CongratsScreenReached,
        DeviceClassGroup,
        GetExpClicked,
        RewardVideo,
    };
    friend EnumNames DescribeEnum(LocalyticsEventTags);

    static std::string EventName(LocalyticsEventTags tag) { return EnumToString(tag); }

    static std::string SERVER_HASH_KEY();

    // Each address is empty while no host is set, and a request to it fails at once.
    static std::string SCORE_URL_LIVE();
    static std::string EMAIL_URL_LIVE();
    static std::string VERSION_URL();
    static std::string UUID_COUNT_URL();
    static std::string PUSH_URL();
};
