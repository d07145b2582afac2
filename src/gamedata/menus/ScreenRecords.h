#pragma once

// What each screen leaves for its next visit, or for another screen. SnowboardMenuHelper owns one of each.

#include <string>

#include "gamedata/GameEnums.h"

namespace TQ_SnowboardGame {

enum class LockerRoomState { PlayerSelection, PlayerUpgrade, OutfitSelection, BoardSelection };
enum class eMMState { host, join, none, qty };
enum class eConnectionMode { Public, Private, qty };

struct CharacterRoomHandlerHelper {
    /// The EXP price of the upgrade step that brings a stat to that percentage of its range.
    static int StatUpgradeCost(int percent, float characterUpgradePercentage);
    static int StatUpgradeCost(float value, float maxValue, float characterUpgradePercentage);

    /// Makes the next visit open on the board page.
    void ForceBoardState() { LOCKER_ROOM_STATE = LockerRoomState::BoardSelection; }

    LockerRoomState LOCKER_ROOM_STATE = LockerRoomState::PlayerSelection; ///< what the next visit opens on

    // EXP staged on each stat.
    int PENDING_SPEED_TOTAL = 0;
    int PENDING_SPIN_TOTAL = 0;
    int PENDING_OLLIE_TOTAL = 0;
    int PENDING_BALANCE_TOTAL = 0;

    // The add-ons that the upgrade panel starts from.
    float lastSpeedAddOn = 0.0f;
    float lastOllieAddOn = 0.0f;
    float lastBalanceAddon = 0.0f;
    float lastSpinAddOn = 0.0f;
};

struct TrackSelectionHandlerHelper {
    /// The id of the track that the last session unlocked in the current game mode, to read or to write.
    std::string& NEW_UNLOCKED_TRACK();

    bool SESSION_HAS_NEW_TRACK = false;
    std::string freestyleUnlockedTrack;
    std::string bigairUnlockedTrack;
    std::string halfpipeUnlockedTrack;
};

struct SessionResultHandlerHelper {};

struct LeaderBoardHandlerHelper {
    std::string KEY_LEADERBOARD_LOADER; ///< the scene that Back returns to
    bool LeaderboardHasContinueBtn = false;
    int LastIndex = 0;
};

struct ExtrasMenuHandlerHelper {
    int SKATEBOARD_ROOM_STATE = 0;
};

struct MultiplayerUIHandlerHelper {
    std::string LAST_TRACK_INDEX;
    int LAST_GAME_MODE = 0;
    eMMType LAST_CONNECTION_TYPE = eMMType::Online;
    eMMState LAST_SESSION_TYPE = eMMState::join;
    eConnectionMode HOST_CONNECTION_MODE = eConnectionMode::Public;
    eConnectionMode GUEST_CONNECTION_MODE = eConnectionMode::Public;
    std::string HOST_NAME; ///< the friend to join in private, in capitals
};

struct CongratsHandlerHelper {
    std::string PREV_SCENE;
    std::string NEXT_SCENE; ///< empty for the main menu
};

} // namespace TQ_SnowboardGame
