#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The cipher and the digest of the web service's requests. They are what the peer speaks;
/// confidentiality comes from the HTTPS connection around them.
class Encription {
public:
    static constexpr std::size_t kKeyLength = 24;
    static constexpr std::size_t kIvLength = 8;

    /// The request key and vector from the settings; empty when no web service is set up.
    static std::string COMMON_KEY();
    static std::string COMMON_IV();

    /// Three-key triple DES in CBC mode with zero padding, written as upper-case hexadecimal.
    /// A character outside ASCII is sent as "?".
    /// Throws std::invalid_argument when the key or the vector has the wrong length.
    static std::string SimpleTripleDes(std::string_view data, std::string_view key, std::string_view iv);

    /// The inverse, without the padding. Gives nothing unless `hex` is whole cipher blocks.
    static std::optional<std::string> Decipher(std::string_view hex, std::string_view key, std::string_view iv);

    /// Two upper-case hexadecimal digits a byte.
    static std::string ByteArrayToString(std::span<const std::uint8_t> bytes);

    /// Gives nothing unless `hex` consists of pairs of hexadecimal digits.
    static std::optional<std::vector<std::uint8_t>> StringToByteArray(std::string_view hex);

    /// 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);

    /// Replaces each character of UTF-8 `text` that is outside ASCII by one "?".
    static std::string ToAscii(std::string_view text);
};
