/*
 * Flattens a shader and its includes into one text, once, and picks up render state and keywords
 * on the way. Source then only has to put the stage's header and the enabled keywords in front of
 * that text, so both stages and all keyword combinations share it. Line directives keep the
 * compiler's messages pointing at the file and line that were written.
 */
#include "engine/render/assets/Shader.h"

#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace {

constexpr std::string_view kFolder = "Shaders/";
constexpr std::string_view kExtension = ".glsl";

// GLSL ES wants #version before anything else, so Source starts with this.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kVertexHeader = "#define VERTEX\n#define VARYING out\n";
constexpr std::string_view kFragmentHeader = "#define FRAGMENT\n#define VARYING in\nout vec4 o_color;\n";

/// Takes `word` off the front of the line, if it is there.
bool Take(std::string_view& line, std::string_view word) {
    if (!line.starts_with(word))
        return false;
    line = Trim(line.substr(word.size()));
    return true;
}

std::string_view WithoutComment(std::string_view line) {
    return Trim(line.substr(0, line.find("//")));
}

} // namespace

Shader::Shader(std::string name, std::string_view source) {
    Read(name, source);
}

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
    const std::string file = path + std::string(kExtension);
    // A missing file gives null here rather than an error.
    return Resources::Locate(file) ? std::make_shared<Shader>(path, Resources::ReadText(file)) : nullptr;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Resources::Require<Shader>(fmt::format("{}{}", kFolder, name));
}

std::string Shader::Source(ShaderStage stage, KeywordSet enabled) const {
    std::string source(kHeader);
    source += stage == ShaderStage::Vertex ? kVertexHeader : kFragmentHeader;
    for (const std::string& keyword : m_keywords) {
        if (enabled & ShaderValues::KeywordBit(keyword))
            source += fmt::format("#define {}\n", keyword);
    }
    return source + m_text;
}

void Shader::Read(const std::string& file, std::string_view source) {
    // The file's place in m_files is its number in messages: 0 for the shader itself, 1 for its
    // first include. It is listed before its lines are read, so an include that leads back to it
    // is skipped instead of recursing for ever.
    const std::size_t fileNumber = m_files.size();
    m_files.push_back(file);
    m_text += fmt::format("#line 1 {}\n", fileNumber);

    int lineNumber = 0;
    for (const std::string& text : Split(source, '\n')) {
        ++lineNumber;
        std::string_view line = WithoutComment(text);
        if (Take(line, "#include ")) {
            const std::string included = std::string(kFolder) + ReplaceAll(line, "\"", "");
            if (std::ranges::find(m_files, included) == m_files.end())
                Read(included, Resources::ReadText(included + std::string(kExtension)));
            m_text += fmt::format("#line {} {}", lineNumber + 1, fileNumber);
        } else if (Take(line, "#pragma ")) {
            const std::string_view name = line.substr(0, line.find(' '));
            AtPlace(fmt::format("line {}", lineNumber), [&] { m_state.Set(name, Trim(line.substr(name.size()))); });
        } else if (Take(line, "varying ")) {
            m_text += fmt::format("VARYING {}", line);
        } else {
            // The first test also catches #ifdef and #ifndef.
            if (line.starts_with("#if") || line.starts_with("#elif"))
                NoteKeywords(line);
            m_text += line;
        }
        m_text += '\n';
    }
}

// Picks out words that start with a capital and go on in capitals, digits or underscores. "#if
// defined(TEXTURED) && SHADOWS" gives TEXTURED and SHADOWS, while the lower-case "defined" is
// passed over.
void Shader::NoteKeywords(std::string_view condition) {
    constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kKeywordLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    for (std::size_t start; (start = condition.find_first_of(kCapitals)) != std::string_view::npos;) {
        condition.remove_prefix(start);
        const std::string_view word = condition.substr(0, condition.find_first_not_of(kKeywordLetters));
        condition.remove_prefix(word.size());
        // VERTEX and FRAGMENT are defined by the stage headers, so they are not for a material to
        // switch.
        if (word == "VERTEX" || word == "FRAGMENT" || std::ranges::find(m_keywords, word) != m_keywords.end())
            continue;
        // The list and the set must grow together: Source finds names in the one, and Keywords
        // reports the other.
        m_keywords.emplace_back(word);
        m_keywordSet |= ShaderValues::KeywordBit(word);
    }
}
