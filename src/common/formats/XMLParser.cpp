/*
 * Builds the node tree in one forward pass. Reader consumes m_rest from the front and keeps the
 * path of open elements in m_open; an opening tag adds a child to the last of them, and a closing
 * tag drops the last. Text waits in m_pendingText until the next tag shows that it is complete.
 */
#include "common/formats/XMLParser.h"

#include <utility>

namespace LightXML {
namespace {

class Reader {
public:
    Reader(std::string_view content, XMLNode& root) : m_rest(content), m_open{&root} {}

    void ReadDocument() {
        while (!m_rest.empty() && m_open.size() <= XMLParser::MAX_DEPTH) {
            // Must come before the test for a plain tag, since these sections start with "<" too.
            if (SkipSpecialSection()) {
                continue;
            }
            if (Accept("<")) {
                ReadTag();
            } else {
                m_pendingText += TakeUntilAnyOf("<");
            }
        }
    }

private:
    bool Accept(std::string_view prefix) {
        if (!m_rest.starts_with(prefix)) {
            return false;
        }
        m_rest.remove_prefix(prefix.size());
        return true;
    }

    // A count of npos, from a search that found nothing, takes all that is left, so an
    // unterminated section ends the reading.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeUntilAnyOf(std::string_view characters) { return Take(m_rest.find_first_of(characters)); }

    /// Consumes the terminator too.
    std::string_view TakeThrough(std::string_view terminator) {
        const std::string_view taken = Take(m_rest.find(terminator));
        Accept(terminator);
        return taken;
    }

    /// Processing instructions, CDATA and comments.
    bool SkipSpecialSection() {
        if (Accept("<?")) {
            // The order of the tests matters: "<!" would also match the start of a CDATA section.
            TakeThrough("?>");
        } else if (Accept("<![CDATA[")) {
            m_pendingText += TakeThrough("]]>");
        } else if (Accept("<!")) {
            TakeThrough("-->");
        } else {
            return false;
        }
        return true;
    }

    void ReadTag() {
        const std::string name(TakeUntilAnyOf(" >"));
        if (m_rest.empty()) {
            return;
        }
        // The text belongs to the element that was open before this tag, so it is stored before
        // m_open changes. In <a>x<b>y</b>z</a>, b gets "y" and a gets "xz".
        m_open.back()->texts["_text"] += std::exchange(m_pendingText, {});
        if (name.starts_with('/')) {
            CloseElement();
        } else {
            XMLNode& element = m_open.back()->children[name].emplace_back();
            element.texts["_name"] = name;
            m_open.push_back(&element);
        }
        // Runs for closing tags too, because it consumes the ">".
        ReadAttributes();
    }

    void ReadAttributes() {
        while (!m_rest.empty() && !Accept(">")) {
            if (Accept("/>")) {
                CloseElement();
                return;
            }
            if (!Accept(" ") && !SkipSpecialSection()) {
                ReadAttribute();
            }
        }
    }

    bool AtAttributeEnd() const {
        return m_rest.empty() || m_rest.starts_with(' ') || m_rest.starts_with('>') || m_rest.starts_with("/>");
    }

    // The caller has ruled out a blank and both tag ends, so at least one character is consumed
    // and its loop moves on. An unquoted value is passed over, leaving the text empty; of an
    // attribute given twice, the later value stays.
    void ReadAttribute() {
        std::string key = "@";
        while (!AtAttributeEnd() && !m_rest.starts_with('=')) {
            key += Take(1);
        }
        Accept(" ");

        std::string& value = m_open.back()->texts[key];
        value.clear();
        while (!AtAttributeEnd()) {
            if (Accept("\"")) {
                value = TakeThrough("\"");
                return;
            }
            Take(1);
        }
    }

    /// A closing tag with nothing to close is ignored.
    void CloseElement() {
        // The root is never dropped, so m_open.back() is valid throughout.
        if (m_open.size() > 1) {
            m_open.pop_back();
        }
    }

    std::string_view m_rest;
    std::string m_pendingText;
    std::vector<XMLNode*> m_open; ///< root first; only the last one grows, so the others never move
};

} // namespace

XMLNode XMLParser::Parse(std::string_view content) {
    XMLNode root;
    Reader(content, root).ReadDocument();
    return root;
}

} // namespace LightXML
