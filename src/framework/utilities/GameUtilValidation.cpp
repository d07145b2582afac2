/*
 * Filters and checks typed text by code point, decoding UTF-8 first so that a letter of several
 * bytes counts as one character. An e-mail address is split in two: the local part is checked as
 * Unicode, while the domain is either a bracketed literal or a name that libidn2 first turns into
 * ASCII, the form the host name checks expect.
 */
#include <clocale>
#include <cwctype>
#include <functional>

#include <idn2.h>

#include "engine/core/Text.h"
#include "framework/utilities/GameUtil.h"

namespace GameUtil {
namespace {

constexpr std::u32string_view kConnectors = U"_\u203F\u2040\u2054\uFE33\uFE34\uFE4D\uFE4E\uFE4F\uFF3F";
constexpr std::u32string_view kLocalPartSymbols = U".-!#$%&'*+/=?^`{}|~";
constexpr std::size_t kShortestTopLevelDomain = 2;
constexpr std::size_t kLongestTopLevelDomain = 17;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char32_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ASCII and the connectors are settled without the locale. If the locale cannot be made, only
// those pass.
bool IsWordCharacter(char32_t c) {
    // A locale of our own, so that the answer does not depend on the player's.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (IsLetterOrDigit(c) || kConnectors.find(c) != kConnectors.npos)
        return true;
    return unicode && (iswalnum_l(c, unicode) || iswctype_l(c, wctype_l("combining", unicode), unicode));
}

bool IsValidLocalPart(std::u32string_view local) {
    // In the quoted form the next quote must be the last character, with something between: "a b"
    // in quotes passes, an empty pair does not. What stands between is not checked.
    if (local.starts_with('"'))
        return local.size() > 2 && local.find('"', 1) == local.size() - 1;
    const auto isAllowed = [](char32_t c) {
        return IsWordCharacter(c) || kLocalPartSymbols.find(c) != kLocalPartSymbols.npos;
    };
    // Both ends must be ASCII letters or digits, so "a.b" passes while ".a", "_a" and "a..b" fail.
    // The emptiness test comes first because front and back need a character.
    return !local.empty() && IsLetterOrDigit(local.front()) && IsLetterOrDigit(local.back()) &&
           local.find(U"..") == local.npos && std::ranges::all_of(local, isAllowed);
}

/// Nothing when it is no valid international name.
std::optional<std::string> DomainMapper(const std::string& domain) {
    char* ascii = nullptr;
    // The library reads up to the first zero byte, so a domain containing one is refused first;
    // otherwise only its beginning would be checked.
    if (domain.find('\0') != domain.npos || idn2_to_ascii_8z(domain.c_str(), &ascii, IDN2_TRANSITIONAL) != IDN2_OK)
        return std::nullopt;
    // The library allocated the buffer, so it is copied before being given back.
    std::string mapped = ascii;
    idn2_free(ascii);
    return mapped;
}

bool IsAddressLiteral(std::string_view domain) {
    if (!domain.starts_with('[') || !domain.ends_with(']'))
        return false;
    const std::vector<std::string> groups = Split(domain.substr(1, domain.size() - 2), '.');
    return groups.size() == 4 && std::ranges::all_of(groups, [](const std::string& group) {
               return !group.empty() && group.size() <= 3 && std::ranges::all_of(group, IsDigit);
           });
}

bool IsLabel(const std::string& label) {
    // A byte outside ASCII matches none of these ranges, so it fails the label.
    const auto isAllowed = [](char c) { return IsLetterOrDigit(c) || c == '-' || c == '_'; };
    return !label.empty() && IsLetterOrDigit(label.front()) && std::ranges::all_of(label, isAllowed);
}

// "mail.example.com" has three labels and a top of 3 characters, within 2 to 17; "localhost" fails
// for want of a second label.
bool IsHostName(std::string_view asciiDomain) {
    const std::vector<std::string> labels = Split(asciiDomain, '.');
    const std::string& top = labels.back();
    return labels.size() >= 2 && std::ranges::all_of(labels, IsLabel) && std::ranges::all_of(top, IsLetterOrDigit) &&
           top.size() >= kShortestTopLevelDomain && top.size() <= kLongestTopLevelDomain;
}

} // namespace

// "Ann Lee!" becomes "AnnLee". The result may be empty, which callers have to expect.
std::string ValidateName(std::string_view name) {
    std::u32string characters = DecodeUtf8(name);
    std::erase_if(characters, std::not_fn(IsWordCharacter));
    return EncodeUtf8(characters);
}

bool IsValidEmail(std::string_view address) {
    // The last '@' divides the address, so a quoted local part may contain one itself.
    const std::size_t at = address.rfind('@');
    if (at == address.npos || !IsValidLocalPart(DecodeUtf8(address.substr(0, at))))
        return false;
    const std::string domain(address.substr(at + 1));
    // Has to come before the host name check, where a label starting with '[' fails.
    if (IsAddressLiteral(domain))
        return true;
    const std::optional<std::string> asciiDomain = DomainMapper(domain);
    return asciiDomain && IsHostName(*asciiDomain);
}

// Empty text passes.
bool ContainsOnlyASCIICharacter(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t c) { return c <= 0x80; });
}

} // namespace GameUtil
