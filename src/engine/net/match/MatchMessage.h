#pragma once

#include "engine/net/match/NetParams.h"

/// What a client and the match server say to each other over TCP. A frame is its length, its kind and its values.
struct MatchMessage {
    enum class Kind : std::uint8_t {
        // From the client.
        Login,    ///< "zone"
        JoinRoom, ///< "room"
        Request,  ///< "cmd", "params"
        Ping,     ///< "sent": the client's clock, in milliseconds

        // From the server.
        LoggedIn,    ///< "id", "name", "zone", "session"
        LoginFailed, ///< "errorMessage"
        RoomJoined,  ///< "room", "isGame", "users"
        JoinFailed,  ///< "errorMessage"
        Response,    ///< "cmd", "params"
        Pong,        ///< "sent" as it came, and "users": how many are in the room now
    };

    static constexpr std::size_t kHeaderSize = 4;
    /// The largest real message, a rider's state, is under 2 KiB.
    static constexpr std::size_t kMaxBodySize = 16 * 1024;

    void AppendFrameTo(NetBytes& bytes) const;
    /// From a frame without its length.
    static std::optional<MatchMessage> Decode(std::span<const std::uint8_t> body);

    Kind kind;
    NetParams values;
};
