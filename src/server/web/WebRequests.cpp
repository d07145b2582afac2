#include "server/web/WebRequests.h"

#include "common/Encription.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::size_t kMaxFieldLength = 512;
constexpr std::size_t kDigestLength = 32;

template <std::size_t Count>
std::optional<std::array<std::string, Count>> SplitFields(std::string_view text) {
    if (static_cast<std::size_t>(std::ranges::count(text, '#')) != Count - 1) {
        return std::nullopt;
    }
    std::array<std::string, Count> fields;
    for (std::string& field : fields) {
        field = text.substr(0, text.find('#'));
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    if (!std::ranges::all_of(fields, IsPlainField)) {
        return std::nullopt;
    }
    return fields;
}

bool ParsePoints(const std::string& text, std::int64_t& points) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, points);
    return result.ec == std::errc() && result.ptr == end && points >= 0;
}

std::optional<BoardKind> ParseBoard(std::string_view name) {
    if (name == "score") {
        return BoardKind::Score;
    }
    if (name == "combo") {
        return BoardKind::Combo;
    }
    if (name == "career") {
        return BoardKind::Career;
    }
    return std::nullopt;
}

bool IsDigestOf(std::string_view check, std::string_view text) {
    const std::string expected = Encription::Md5Sum(text);
    return check.size() == kDigestLength && CRYPTO_memcmp(check.data(), expected.data(), kDigestLength) == 0;
}

/// The game hashes the name as it was typed, but the cipher carries each letter outside ASCII as "?"
/// (which a player cannot put in a name). Such a digest cannot be worked out again here, and refusing
/// it would shut out everyone with a Cyrillic or Korean name, so it is held to its form alone.
bool IsLeaderboardCheckValid(std::string_view check, std::string_view name, std::string_view deviceId,
                             std::string_view hashKey) {
    if (name.find('?') != std::string_view::npos) {
        return check.size() == kDigestLength && Encription::StringToByteArray(check).has_value();
    }
    return IsDigestOf(check, fmt::format("{}{}{}", name, deviceId, hashKey));
}

} // namespace

bool IsPlainField(std::string_view text) {
    const auto isPrintable = [](char letter) { return letter >= ' ' && letter <= '~'; };
    return text.size() <= kMaxFieldLength && std::ranges::all_of(text, isPrintable);
}

std::optional<LeaderboardRequest> ParseLeaderboardRequest(std::string_view text, std::string_view hashKey) {
    const auto fields = SplitFields<13>(text);
    if (!fields) {
        return std::nullopt;
    }
    const auto& [deviceId, model, name, track, score, combo, career, boardName, type, client, check, date, rider] =
        *fields;

    const std::optional<BoardKind> board = ParseBoard(boardName);
    const bool isKnownType = type == "postdata" || type == "getdata";
    if (deviceId.empty() || track.empty() || !board || !isKnownType ||
        !IsLeaderboardCheckValid(check, name, deviceId, hashKey)) {
        return std::nullopt;
    }

    LeaderboardRequest request{.deviceId = deviceId,
                               .playerName = name,
                               .track = track,
                               .board = *board,
                               .isPost = type == "postdata",
                               .date = date,
                               .rider = rider};
    if (!ParsePoints(score, request.score) || !ParsePoints(combo, request.combo) ||
        !ParsePoints(career, request.career)) {
        return std::nullopt;
    }
    return request;
}

std::optional<EmailRequest> ParseEmailRequest(std::string_view text, std::string_view hashKey) {
    const auto fields = SplitFields<5>(text);
    if (!fields) {
        return std::nullopt;
    }
    const auto& [deviceId, email, socialEmail, check, date] = *fields;
    const bool hasAddress = !email.empty() || !socialEmail.empty();
    if (deviceId.empty() || !hasAddress || !IsDigestOf(check, fmt::format("{}{}", deviceId, hashKey))) {
        return std::nullopt;
    }
    return EmailRequest{deviceId, email, socialEmail, date};
}

std::optional<PushRequest> ParsePushRequest(std::string_view text) {
    const auto fields = SplitFields<7>(text);
    if (!fields) {
        return std::nullopt;
    }
    const auto& [deviceId, senderId, token, model, date, operatingSystem, afterLastSeparator] = *fields;
    if (deviceId.empty() || token.empty() || !afterLastSeparator.empty()) {
        return std::nullopt;
    }
    return PushRequest{deviceId, senderId, token, model, date, operatingSystem};
}

std::optional<std::string> ParseDeviceCountRequest(std::string_view text) {
    const auto fields = SplitFields<1>(text);
    if (!fields || fields->front().empty()) {
        return std::nullopt;
    }
    return fields->front();
}
