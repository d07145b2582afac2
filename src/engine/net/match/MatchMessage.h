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

    /// What one end takes in a frame; the other end is cut off for more.
    struct Limits {
        std::size_t bodySize;
        int depth; ///< of values within values
    };

    static constexpr std::size_t kHeaderSize = 4;
    /// The largest real message, a rider's state, is under 2 KiB.
    static constexpr Limits kFromClient{16 * 1024, 8};
    /// The server passes a request on one level deeper, beside the sender's id, which adds up to 24 bytes. A client
    /// takes that much more than it may send, so that whatever the server takes, it can deliver.
    static constexpr Limits kFromServer{kFromClient.bodySize + 32, kFromClient.depth + 1};

    void AppendFrameTo(NetBytes& bytes) const;
    /// From a frame without its length.
    static std::optional<MatchMessage> Decode(std::span<const std::uint8_t> body, const Limits& limits);

    Kind kind;
    NetParams values;
};
