/*
 * Parses JSON in one pass over its characters. Reader keeps a stack of open containers and gathers
 * text in m_token: a colon makes the token the pending key, and a comma or closing bracket stores
 * it in the innermost container. The outer table is open from the start, so ParseJSON cuts off the
 * outer braces first.
 */
#include "common/formats/JSON.h"

#include <algorithm>
#include <utility>

namespace {

using Kind = JSON::Value::Kind;

class Reader {
public:
    JSON::Table ReadMembers(std::string_view members) {
        for (const char character : members) {
            if (m_open.size() > JSON::MAX_DEPTH) {
                break;
            }
            Read(character);
        }
        StoreToken();

        // The root is a table, so the search always finds one. Balanced brackets leave only the
        // root open; otherwise the innermost open table is returned.
        const auto innermostTable = std::find_if(m_open.rbegin(), m_open.rend(),
                                                 [](const JSON::Value* open) { return open->kind == Kind::Table; });
        return std::move((*innermostTable)->table);
    }

private:
    void Read(char character) {
        if (character == '"') {
            m_inString = !m_inString;
            if (m_inString) {
                m_token.clear();
            }
        } else if (m_inString) {
            m_token += character;
        } else if (character == ':') {
            m_key = std::exchange(m_token, {});
        } else if (character == ',') {
            StoreToken();
        } else if (character == '{' || character == '[') {
            m_open.push_back(&AddEntry(character == '{' ? Kind::Table : Kind::List));
        } else if (character == '}' || character == ']') {
            CloseContainer();
        } else {
            m_token += character;
        }
    }

    JSON::Value& AddEntry(Kind kind) {
        JSON::Value& container = *m_open.back();
        JSON::Value& entry =
            container.kind == Kind::List ? container.list.emplace_back() : container.table[std::exchange(m_key, {})];
        // A key given twice finds its earlier entry here, whose contents must not mix with the new
        // ones.
        entry = JSON::Value();
        entry.kind = kind;
        return entry;
    }

    void StoreToken() { AddEntry(Kind::Text).text = std::exchange(m_token, {}); }

    /// A bracket with nothing to close is ignored.
    void CloseContainer() {
        if (m_open.size() > 1) {
            // Stores the last entry, which no comma follows: [1,2] stores 1 at the comma and 2
            // here, and [] gets one empty entry.
            StoreToken();
            m_open.pop_back();
        }
    }

    JSON::Value m_root{Kind::Table, {}, {}, {}};
    std::vector<JSON::Value*> m_open{&m_root}; ///< only the last one grows, so the others never move
    std::string m_key;
    std::string m_token;
    bool m_inString = false;
};

} // namespace

JSON::Table JSON::ParseJSON(std::string_view json) {
    return Reader().ReadMembers(json.size() > 2 ? json.substr(1, json.size() - 2) : std::string_view());
}
