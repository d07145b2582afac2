/*
 * Defines the words that a match exchanges with its server, and the tags by which the game refers
 * to its messages. A sender turns a tag into its command with CommandOf. What arrives at the other
 * player bears the response name instead, so sending and receiving must use different constants.
 * For example, pause_game gives "pauseGame", and the other side sees "pausegame".
 */
#pragma once

#include <string_view>

namespace TQ_GameplayFramework {

// These two ask the server for a room and have no response name here.
inline constexpr std::string_view SERVER_COMMAND_HOST = "host_game";
inline constexpr std::string_view SERVER_COMMAND_JOIN = "join_game";
inline constexpr std::string_view SERVER_COMMAND_DISCONNECT = "disconnect_user";
/// Passed on under the same name, so that a player who is loading or waiting for the start is not taken for gone. In
/// the run only records count, since each rider's state comes four times a second then.
inline constexpr std::string_view SERVER_COMMAND_HEARTBEAT = "heartbeat";

// The server hands each of these commands to the other player as the response below it.
inline constexpr std::string_view SERVER_COMMAND_SENDINFO = "sendUserInfo";
inline constexpr std::string_view SERVER_RESPONSE_INFO = "userinfo";
// This pair, like several below, differs only in case, so names have to be compared with case
// respected.
inline constexpr std::string_view SERVER_COMMAND_LOADLEVEL = "loadLevel";
inline constexpr std::string_view SERVER_RESPONSE_LEVEL = "loadlevel";
inline constexpr std::string_view SERVER_COMMAND_SKIP_INTRO = "skipIntro";
inline constexpr std::string_view SERVER_RESPONSE_SKIP = "skipintro";
// Here the two names share nothing, so a response name cannot be derived from its command by
// lowering the case.
inline constexpr std::string_view SERVER_COMMAND_SEND_TRANS = "sendTransform";
inline constexpr std::string_view SERVER_RESPONSE_DATA = "data";
inline constexpr std::string_view SERVER_COMMAND_PAUSE = "pauseGame";
inline constexpr std::string_view SERVER_RESPONSE_PAUSE = "pausegame";
inline constexpr std::string_view SERVER_COMMAND_RESUME = "resumeGame";
inline constexpr std::string_view SERVER_RESPONSE_RESUME = "resumegame";
inline constexpr std::string_view SERVER_COMMAND_QUIT = "quitGame";
inline constexpr std::string_view SERVER_RESPONSE_QUIT = "quitgame";
inline constexpr std::string_view SERVER_COMMAND_TIME = "getTime";
inline constexpr std::string_view SERVER_RESPONSE_TIME = "time";
inline constexpr std::string_view SERVER_COMMAND_START_COUNT = "startCountDown";
inline constexpr std::string_view SERVER_RESPONSE_START_COUNT = "startcountdown";
inline constexpr std::string_view SERVER_COMMAND_END_GAME = "sendEndGame";
inline constexpr std::string_view SERVER_RESPONSE_END_GAME = "endgame";
inline constexpr std::string_view SERVER_COMMAND_REPLAY_END = "sendReplayDone";
inline constexpr std::string_view SERVER_RESPONSE_REPLAY_DONE = "replaydone";
inline constexpr std::string_view SERVER_COMMAND_START_GAME = "sendStartGame";
inline constexpr std::string_view SERVER_RESPONSE_START_GAME = "startgame";

// The values count up from 0, so a tag inserted in the middle renumbers those after it.
enum class eMessageTag {
    sending_token,
    player_config,
    level_info,
    start_intro,
    skip_intro,
    count_down,
    resume_game,
    pause_game,
    end_game,
    transform_update,
    timer_update,
    replay_done,
    game_data,
    quit_game,
    start_game,
    disconnect_user,
    heartbeat,
    // Not a message: as the last entry it equals the number of tags before it, 17, and has to stay
    // last.
    qty,
};

/// Empty for a tag that has none.
constexpr std::string_view CommandOf(eMessageTag tag) {
    switch (tag) {
    case eMessageTag::skip_intro: return SERVER_COMMAND_SKIP_INTRO;
    case eMessageTag::count_down: return SERVER_COMMAND_START_COUNT;
    case eMessageTag::resume_game: return SERVER_COMMAND_RESUME;
    case eMessageTag::pause_game: return SERVER_COMMAND_PAUSE;
    case eMessageTag::end_game: return SERVER_COMMAND_END_GAME;
    case eMessageTag::transform_update: return SERVER_COMMAND_SEND_TRANS;
    case eMessageTag::timer_update: return SERVER_COMMAND_TIME;
    case eMessageTag::replay_done: return SERVER_COMMAND_REPLAY_END;
    case eMessageTag::quit_game: return SERVER_COMMAND_QUIT;
    case eMessageTag::start_game: return SERVER_COMMAND_START_GAME;
    case eMessageTag::disconnect_user: return SERVER_COMMAND_DISCONNECT;
    case eMessageTag::heartbeat: return SERVER_COMMAND_HEARTBEAT;
    // Because of this default, a new tag without its own case compiles quietly and yields no
    // command.
    default: return {};
    }
}

} // namespace TQ_GameplayFramework
