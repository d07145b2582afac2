#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The "#"-joined texts that the game sends, after deciphering. Each parser throws BadRequest for a text
// with the wrong number of fields, a field that makes no sense or a check value that does not match.

/// Its message says what is wrong, for the reply.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BoardKind { Score, Combo, Career };

struct LeaderboardRequest {
    /// As many letters as the game lets a name have, and shows on a board.
    static constexpr std::size_t kMaxNameLength = 12;

    std::string deviceId;
    std::string playerName;
    std::string track;
    std::int64_t score = 0;
    std::int64_t combo = 0;
    std::int64_t career = 0;
    BoardKind board = BoardKind::Score;
    bool isPost = false;
    std::string date;
    std::string rider;
};

struct EmailRequest {
    std::string deviceId;
    std::string email;
    std::string socialEmail;
    std::string date;
};

struct PushRequest {
    std::string deviceId;
    std::string senderId;
    std::string token;
    std::string deviceModel;
    std::string date;
    std::string operatingSystem;
};

LeaderboardRequest ParseLeaderboardRequest(std::string_view text, std::string_view hashKey);
EmailRequest ParseEmailRequest(std::string_view text, std::string_view hashKey);
PushRequest ParsePushRequest(std::string_view text);

/// A device-count request is the bare device id.
std::string ParseDeviceCountRequest(std::string_view text);

/// True for printable ASCII of a length worth storing. Text deciphered with the wrong key fails this.
bool IsPlainField(std::string_view text);
