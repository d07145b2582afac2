#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A forgiving JSON reader that keeps every scalar as raw text: no escapes, no numbers, no validation.
class JSON {
public:
    struct Value;
    using Table = std::map<std::string, Value, std::less<>>;
    using List = std::vector<Value>;

    struct Value {
        enum class Kind { Text, Table, List };

        Kind kind = Kind::Text;
        std::string text;
        Table table;
        List list;
    };

    /// Reading stops at a container nested deeper than this.
    static constexpr std::size_t MAX_DEPTH = 128;

    /// The first and last characters are taken to be the outer braces. Every separator stores the text before it
    /// even when there is none, so a container is followed by an empty entry (in a table, under the empty key).
    static Table ParseJSON(std::string_view json);
};

namespace LightXML {
using ::JSON;
}
