/*
 * Writes a message as a frame with its length in front and reads a body back, leaving the values
 * to NetParams.
 */
#include "engine/net/match/MatchMessage.h"

void MatchMessage::AppendFrameTo(NetBytes& bytes) const {
    NetBytes body{static_cast<std::uint8_t>(kind)};
    values.AppendTo(body);
    // The length counts the kind byte but not its own four bytes: with no values it is 1 + 4 = 5.
    AppendNumber(bytes, static_cast<std::uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
}

std::optional<MatchMessage> MatchMessage::Decode(std::span<const std::uint8_t> body, const Limits& limits) {
    // Relies on Pong staying the last Kind.
    if (body.empty() || body.size() > limits.bodySize || body[0] > static_cast<std::uint8_t>(Kind::Pong))
        return std::nullopt;
    std::optional<NetParams> values = NetParams::Decode(body.subspan(1), limits.depth);
    if (!values)
        return std::nullopt;
    return MatchMessage{static_cast<Kind>(body[0]), std::move(*values)};
}
