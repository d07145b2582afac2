/*
 * Turns text into hexadecimal triple DES and back, and computes MD5 digests, through OpenSSL.
 * Enciphering reduces the text to ASCII, fills it with zeros to whole blocks, runs the cipher and
 * writes hexadecimal; deciphering takes these steps in reverse, except that replaced characters
 * stay "?". Both directions share RunTripleDes, which checks the key and vector lengths.
 */
#include "common/Encription.h"

#include "engine/core/Settings.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::size_t kBlockSize = 8;

// The values are passed to OpenSSL as its direction flag, 1 to encrypt and 0 to decrypt, so they
// must not be renumbered.
enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// `blocks` is a whole number of cipher blocks.
std::vector<std::uint8_t> RunTripleDes(Direction direction, std::span<const std::uint8_t> blocks, std::string_view key,
                                       std::string_view iv) {
    // OpenSSL gets bare pointers and reads 24 and 8 bytes from them, so the lengths must be
    // checked first. This comes before the test for empty input, so a wrong key throws even then.
    if (key.size() != Encription::kKeyLength || iv.size() != Encription::kIvLength) {
        throw std::invalid_argument("The request key must have 24 characters and its vector 8.");
    }
    if (blocks.empty()) {
        return {};
    }

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::vector<std::uint8_t> result(blocks.size());
    int written = 0;
    // With OpenSSL's own padding off, whole blocks come out of the update in full and no final
    // call is needed. Left on, it would hold back the last block when deciphering.
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(key), Bytes(iv),
                          static_cast<int>(direction)) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), result.data(), &written, blocks.data(), static_cast<int>(blocks.size())) == 1;
    if (!succeeded) {
        throw std::runtime_error("Triple DES is not available.");
    }
    return result;
}

} // namespace

std::string Encription::COMMON_KEY() {
    return Settings::Get("web.requestKey").AsString();
}

std::string Encription::COMMON_IV() {
    return Settings::Get("web.requestIv").AsString();
}

std::string Encription::SimpleTripleDes(std::string_view data, std::string_view key, std::string_view iv) {
    const std::string ascii = ToAscii(data);
    std::vector<std::uint8_t> blocks(ascii.begin(), ascii.end());
    // Rounds up to whole blocks: 5 characters become 8 bytes, 8 stay 8 and none stay none.
    blocks.resize((blocks.size() + kBlockSize - 1) / kBlockSize * kBlockSize, 0);
    return ByteArrayToString(RunTripleDes(Direction::Encipher, blocks, key, iv));
}

std::optional<std::string> Encription::Decipher(std::string_view hex, std::string_view key, std::string_view iv) {
    const auto blocks = StringToByteArray(hex);
    if (!blocks || blocks->size() % kBlockSize != 0) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> padded = RunTripleDes(Direction::Decipher, *blocks, key, iv);
    std::string text(padded.begin(), padded.end());
    // If all bytes are zero, the search gives npos, and npos + 1 wraps to 0, which erases the
    // whole text.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

std::string Encription::ByteArrayToString(std::span<const std::uint8_t> bytes) {
    // The format applies to each byte, so 0x0A and 0xFF give "0AFF".
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

std::optional<std::vector<std::uint8_t>> Encription::StringToByteArray(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = hex.data() + 2 * i;
        // Both digits must be consumed: "4G" stops after the 4 and is refused. Two digits reach at
        // most 255, so a byte cannot overflow.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            return std::nullopt;
        }
    }
    return bytes;
}

std::string Encription::Md5Sum(std::string_view text) {
    std::array<std::uint8_t, 16> digest{};
    // Hashes the bytes as given, without ToAscii.
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available.");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Encription::ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // UTF-8 continuation bytes have the form 10xxxxxx. Of "é", C3 A9, the first byte gives "?"
        // and the second is skipped.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            ascii += byte < 0x80 ? letter : '?';
        }
    }
    return ascii;
}
