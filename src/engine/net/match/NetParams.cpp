/*
 * Keeps named values in a small list and converts them to and from bytes. AppendTo writes a set
 * and calls itself for nested sets; Decode runs a Reader over the bytes, whose Params and Value
 * call each other in the same way. The Reader remembers a fault instead of returning it at each
 * step, and Decode asks once at the end whether all went well.
 */
#include "engine/net/match/NetParams.h"

#include <algorithm>

// A set of values is their count, then for each its key, its kind and itself. A key, a text and a run of bytes are a
// length followed by that many bytes.

namespace {

/// In the order of NetParams::Value's alternatives.
enum Kind : std::uint8_t { kBool, kInt, kText, kBytes, kNested };

// Holds for each set by itself, nested ones too. Put does not enforce it, so whoever builds a set
// has to stay within it for Decode to accept the result.
constexpr std::uint32_t kMaxEntries = 64;

// Serves texts and bytes alike. The true value under the key "a" becomes 11 bytes as a whole set:
// 4 for the count, 4 + 1 for the key, 1 for the kind and 1 for the value.
template <class Run>
void AppendRun(NetBytes& bytes, const Run& run) {
    AppendNumber(bytes, static_cast<std::uint32_t>(run.size()));
    bytes.insert(bytes.end(), run.begin(), run.end());
}

/// After the first fault it gives only zeros and empty runs.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, int maxDepth) : m_rest(bytes), m_maxDepth(maxDepth) {}

    // Bytes left over after the outermost set count as a fault too.
    bool ReadAll() const { return !m_failed && m_rest.empty(); }

    NetParams Params(int depth) {
        NetParams params;
        const std::uint32_t count = Number();
        // The outermost set has depth 0, so a limit of 8 allows eight levels below it. This also
        // bounds the recursion, whatever the bytes say.
        m_failed |= depth > m_maxDepth || count > kMaxEntries;
        for (std::uint32_t index = 0; index < count && !m_failed; ++index) {
            // Read in a statement of its own, since the order in which a call's arguments are
            // evaluated is not fixed and the key comes first on the wire. A repeated key replaces
            // the earlier value.
            const auto key = Run<std::string>();
            params.Put(key, Value(depth));
        }
        return params;
    }

private:
    std::span<const std::uint8_t> Take(std::size_t count) {
        // The count is compared before anything is taken or allocated, so a false length of four
        // billion costs nothing.
        m_failed |= count > m_rest.size();
        const std::span<const std::uint8_t> taken = m_rest.first(m_failed ? 0 : count);
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }

    std::uint8_t Byte() {
        const auto taken = Take(1);
        return m_failed ? 0 : taken[0];
    }

    std::uint32_t Number() {
        const auto taken = Take(4);
        return m_failed ? 0 : ReadNumber(taken.first<4>());
    }

    template <class Container>
    Container Run() {
        const auto taken = Take(Number());
        return {taken.begin(), taken.end()};
    }

    NetParams::Value Value(int depth) {
        switch (Byte()) {
        case kBool: return Byte() != 0;
        // The cast restores negative numbers: -1 travels as four bytes of 255.
        case kInt: return static_cast<std::int32_t>(Number());
        case kText: return Run<std::string>();
        case kBytes: return Run<NetBytes>();
        case kNested: return Params(depth + 1);
        default: m_failed = true; return false;
        }
    }

    std::span<const std::uint8_t> m_rest;
    int m_maxDepth;
    bool m_failed = false;
};

} // namespace

// 300 becomes 44, 1, 0, 0, and ReadNumber gets it back as 44 + 1 * 256.
void AppendNumber(NetBytes& bytes, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

std::uint32_t ReadNumber(std::span<const std::uint8_t, 4> bytes) {
    // The highest byte is widened to unsigned first, as a set top bit would not fit a signed int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

// A replaced value keeps its place in the list, so the order on the wire is that in which the keys
// were first put.
NetParams& NetParams::Put(std::string_view key, Value value) {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    if (entry == m_entries.end())
        m_entries.push_back({std::string(key), std::move(value)});
    else
        entry->value = std::move(value);
    return *this;
}

// The pointer leads into m_entries, so a later Put may invalidate it.
const NetParams::Value* NetParams::FindValue(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry == m_entries.end() ? nullptr : &entry->value;
}

void NetParams::AppendTo(NetBytes& bytes) const {
    AppendNumber(bytes, static_cast<std::uint32_t>(m_entries.size()));
    for (const auto& [key, value] : m_entries) {
        AppendRun(bytes, key);
        // The variant's index is the kind on the wire, so reordering the alternatives of Value
        // changes the format for both ends.
        bytes.push_back(static_cast<std::uint8_t>(value.index()));
        switch (value.index()) {
        case kBool: bytes.push_back(std::get<kBool>(value)); break;
        case kInt: AppendNumber(bytes, static_cast<std::uint32_t>(std::get<kInt>(value))); break;
        case kText: AppendRun(bytes, std::get<kText>(value)); break;
        case kBytes: AppendRun(bytes, std::get<kBytes>(value)); break;
        case kNested: std::get<kNested>(value).AppendTo(bytes); break;
        }
    }
}

std::optional<NetParams> NetParams::Decode(std::span<const std::uint8_t> bytes, int maxDepth) {
    Reader reader(bytes, maxDepth);
    NetParams params = reader.Params(0);
    return reader.ReadAll() ? std::optional(std::move(params)) : std::nullopt;
}
