#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using NetBytes = std::vector<std::uint8_t>;

/// The named values of a message to or from the match server.
class NetParams {
public:
    using Value = std::variant<bool, std::int32_t, std::string, NetBytes, NetParams>;

    /// Adds the value or replaces the one under that key.
    NetParams& Put(std::string_view key, Value value);

    /// Null when the key is missing or holds another kind.
    template <class T>
    const T* Find(std::string_view key) const {
        return std::get_if<T>(FindValue(key));
    }
    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        const T* value = Find<T>(key);
        return value ? *value : fallback;
    }

    void AppendTo(NetBytes& bytes) const;
    /// Nothing unless the bytes are exactly one well-formed set of values, with no more than `maxDepth` levels of
    /// values within them.
    static std::optional<NetParams> Decode(std::span<const std::uint8_t> bytes, int maxDepth);

private:
    struct Entry;

    const Value* FindValue(std::string_view key) const;

    std::vector<Entry> m_entries;
};

struct NetParams::Entry {
    std::string key;
    Value value;
};

/// Numbers on the wire are four bytes, the lowest first.
void AppendNumber(NetBytes& bytes, std::uint32_t number);
std::uint32_t ReadNumber(std::span<const std::uint8_t, 4> bytes);
