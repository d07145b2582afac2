/*
 * Checks that text enciphered with triple DES comes out as the expected hex digits and can be
 * deciphered again, and that MD5 digests match known ones.
 */
#include "common/Encription.h"

#include <gtest/gtest.h>

namespace {

// Triple DES takes 24 bytes of key and an initial vector of one block, 8 bytes.
constexpr std::string_view kKey = "0123456789abcdefghijklmn";
constexpr std::string_view kIv = "12345678";

// The cipher texts come from the openssl command.
TEST(EncriptionTest, PadsWithZerosToWholeBlocksAndNoFurther) {
    // Sixteen letters fill two blocks and give 32 hex digits, with no block of padding added.
    // Seventeen need a third block, so 48 digits, and the zeros that fill it are gone again after
    // deciphering. Empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"sixteen letters!", "15A7751926905D941AAFFEF98E91B826"},
        {"seventeen letters", "697F40238F5EB9032460DB9CA35FEAA8C3E4AF6E874372CF"},
    };
    for (const auto& [text, cipher] : cases) {
        EXPECT_EQ(Encription::SimpleTripleDes(text, kKey, kIv), cipher);
        EXPECT_EQ(Encription::Decipher(cipher, kKey, kIv), text);
    }
}

TEST(EncriptionTest, TheCipherCarriesAsciiOnlyWhileTheDigestTakesUtf8) {
    EXPECT_EQ(Encription::SimpleTripleDes("é한!", kKey, kIv), Encription::SimpleTripleDes("\?\?!", kKey, kIv));
    EXPECT_EQ(Encription::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Encription::Md5Sum("é"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(EncriptionTest, RefusesBrokenCipherTextAndKeysOfTheWrongLength) {
    // In turn: an odd number of digits, half a block, a letter that is no hex digit, and a sign.
    // Broken cipher text gives nothing, while a key of the wrong length throws.
    for (const char* hex : {"1", "15A77519", "15A7751926905D9G", "-5A7751926905D94"})
        EXPECT_EQ(Encription::Decipher(hex, kKey, kIv), std::nullopt) << hex;
    EXPECT_THROW(Encription::SimpleTripleDes("text", "short", kIv), std::invalid_argument);
}

} // namespace
