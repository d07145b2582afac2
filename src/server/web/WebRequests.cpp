/*
 * Turns the deciphered text of a request into a typed struct, or throws BadRequest with the words
 * that WebService::Answer puts in a 400 reply. Each parser first has SplitFields cut the text into
 * an exact number of plain fields, then checks the fields that must be there. Where a request
 * carries a digest, it is checked next, before a score or a board name is read. Nothing is kept
 * from one call to the next, and the structs own copies of their texts, so they may outlive the
 * request in the store's queue.
 */
#include "server/web/WebRequests.h"

#include "common/Encription.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::size_t kMaxFieldLength = 512;
// An MD5 digest has 16 bytes, which make 32 hexadecimal digits.
constexpr std::size_t kDigestLength = 32;

// The fields may be empty: "a##b" split in three gives "a", "" and "b". Whoever needs a field
// filled must check that itself.
template <std::size_t Count>
std::array<std::string, Count> SplitFields(std::string_view text) {
    if (static_cast<std::size_t>(std::ranges::count(text, '#')) != Count - 1) {
        throw BadRequest(fmt::format("The request does not have {} fields separated by \"#\".", Count));
    }
    std::array<std::string, Count> fields;
    for (std::string& field : fields) {
        field = text.substr(0, text.find('#'));
        // No separator follows the last field, so its size plus one would reach past the end,
        // which remove_prefix does not allow. With "ab#c", the first turn removes 3 letters, and
        // the second min(2, 1) = 1.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        if (!IsPlainField(field)) {
            throw BadRequest(
                fmt::format("A field is longer than {} letters, or not printable ASCII.", kMaxFieldLength));
        }
    }
    return fields;
}

void Require(bool isMet, std::string_view refusal) {
    if (!isMet) {
        throw BadRequest(std::string(refusal));
    }
}

std::int64_t ParsePoints(const std::string& text) {
    std::int64_t points = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, points);
    // An empty text or one above the range sets ec, "12x" stops before the end, and "-5" parses
    // but is below zero.
    Require(result.ec == std::errc() && result.ptr == end && points >= 0,
            "A score is not a whole number from 0 to 2^63 - 1.");
    return points;
}

BoardKind ParseBoard(std::string_view name) {
    if (name == "score") {
        return BoardKind::Score;
    }
    if (name == "combo") {
        return BoardKind::Combo;
    }
    Require(name == "career", "The board is none of score, combo and career.");
    return BoardKind::Career;
}

bool IsDigestOf(std::string_view check, std::string_view text) {
    const std::string expected = Encription::Md5Sum(text);
    // The length comes first, since CRYPTO_memcmp reads all 32 bytes whatever the view holds. Its
    // time does not depend on where the texts differ.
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

constexpr std::string_view kNoDevice = "The device id is missing.";
constexpr std::string_view kWrongCheck = "The check value does not match.";

} // namespace

bool IsPlainField(std::string_view text) {
    const auto isPrintable = [](char letter) { return letter >= ' ' && letter <= '~'; };
    // A byte above 127 fails whether char is signed or not: it is either below the space or above
    // "~". An empty text passes.
    return text.size() <= kMaxFieldLength && std::ranges::all_of(text, isPrintable);
}

LeaderboardRequest ParseLeaderboardRequest(std::string_view text, std::string_view hashKey) {
    const auto [deviceId, model, name, track, score, combo, career, boardName, type, client, check, date, rider] =
        SplitFields<13>(text);
    Require(!deviceId.empty(), kNoDevice);
    // A longer name would not fit on the board: the game shows it as nothing at all.
    if (name.size() > LeaderboardRequest::kMaxNameLength) {
        throw BadRequest(fmt::format("The player name is longer than {} letters.", LeaderboardRequest::kMaxNameLength));
    }
    Require(!track.empty(), "The track is missing.");
    Require(type == "postdata" || type == "getdata", "The type is neither postdata nor getdata.");
    Require(IsLeaderboardCheckValid(check, name, deviceId, hashKey), kWrongCheck);
    // The numbers and the board are parsed for "getdata" too, so a read without a valid score is
    // refused as well.
    return {.deviceId = deviceId,
            .playerName = name,
            .track = track,
            .score = ParsePoints(score),
            .combo = ParsePoints(combo),
            .career = ParsePoints(career),
            .board = ParseBoard(boardName),
            .isPost = type == "postdata",
            .date = date,
            .rider = rider};
}

EmailRequest ParseEmailRequest(std::string_view text, std::string_view hashKey) {
    const auto [deviceId, email, socialEmail, check, date] = SplitFields<5>(text);
    Require(!deviceId.empty(), kNoDevice);
    Require(!email.empty() || !socialEmail.empty(), "Both addresses are missing.");
    Require(IsDigestOf(check, fmt::format("{}{}", deviceId, hashKey)), kWrongCheck);
    // Filled by position, and every member is a string: a changed order in the struct would still
    // compile and mix up the values.
    return {deviceId, email, socialEmail, date};
}

PushRequest ParsePushRequest(std::string_view text) {
    // Six values but seven fields: the text ends with a "#", which leaves an empty one after it.
    const auto [deviceId, senderId, token, model, date, operatingSystem, afterLastSeparator] = SplitFields<7>(text);
    Require(!deviceId.empty(), kNoDevice);
    Require(!token.empty(), "The token is missing.");
    Require(afterLastSeparator.empty(), "There is more after the last field.");
    return {deviceId, senderId, token, model, date, operatingSystem};
}

std::string ParseDeviceCountRequest(std::string_view text) {
    auto [deviceId] = SplitFields<1>(text);
    Require(!deviceId.empty(), kNoDevice);
    return deviceId;
}
